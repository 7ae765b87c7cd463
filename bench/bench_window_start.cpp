// Start-up of the desktop game against a bare SDL GL window, side by side: each
// iteration starts the program as a child process that opens its window with the
// offscreen video driver (or another one: BURROW_BENCH_VIDEODRIVER), draws one frame,
// presents it and quits. Wall time from the spawn to the exit, and the child's peak resident
// memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    double seconds = 0.0;
    double firstFrame = -1.0;  // from the spawn to the first presented frame, when logged
    long peakKiB = 0;
    long firstFramePeakKiB = -1;  // the peak memory up to the first presented frame, when logged
    bool ok = false;
};

ChildRun RunChild(const std::vector<std::string>& args) {
    // BURROW_BENCH_VIDEODRIVER=x11 measures under an X server (DISPLAY) instead of offscreen.
    const char* driver = std::getenv("BURROW_BENCH_VIDEODRIVER");
    std::vector<std::string> env = {
        std::string("SDL_VIDEODRIVER=") + (driver != nullptr ? driver : "offscreen"),
        "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) {
            env.push_back(entry);
        }
    }
#ifdef BURROW_SWAP_LOG_LIB
    // The preload library logs each presented frame, so the first frame is timed alike for
    // every program, whatever it does after it (a sound font's load, the teardown).
    const std::string log = "/tmp/bench_window_start_" + std::to_string(getpid()) + ".log";
    unlink(log.c_str());
    env.push_back("LD_PRELOAD=" BURROW_SWAP_LOG_LIB);
    env.push_back("BURROW_SWAP_LOG=" + log);
#endif
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakKiB = usage.ru_maxrss;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
#ifdef BURROW_SWAP_LOG_LIB
    if (std::FILE* file = std::fopen(log.c_str(), "r")) {
        long long nanoseconds = 0;
        long peak = -1;
        if (std::fscanf(file, "%lld %ld", &nanoseconds, &peak) >= 1) {
            run.firstFramePeakKiB = peak;
            const auto since = start.time_since_epoch();  // steady_clock is CLOCK_MONOTONIC
            run.firstFrame =
                static_cast<double>(nanoseconds) * 1e-9 - std::chrono::duration<double>(since).count();
        }
        std::fclose(file);
    }
    unlink(log.c_str());
#endif
    return run;
}

// The iteration time is the first frame where the frames are logged, else the whole run;
// exit_ms is the whole run's mean.
void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    long peak = 0;
    long firstFramePeak = -1;
    double total = 0.0;
    for (auto _ : state) {
        const ChildRun run = RunChild(args);
        if (!run.ok) {
            state.SkipWithError(("did not run cleanly: " + args[0]).c_str());
            return;
        }
        state.SetIterationTime(run.firstFrame > 0.0 ? run.firstFrame : run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakKiB);
        firstFramePeak = std::max(firstFramePeak, run.firstFramePeakKiB);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
    if (firstFramePeak >= 0) {
        state.counters["first_frame_peak_KiB"] = static_cast<double>(firstFramePeak);
    }
    state.counters["exit_ms"] = 1000.0 * total / static_cast<double>(state.iterations());
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
#ifdef BURROW_BARE_WINDOW_EXE
    Measure(state, {BURROW_BARE_WINDOW_EXE, "--size", "540x960"});
#else
    state.SkipWithError("built without the window");
#endif
}

// The same with the game's 4x multisampled framebuffer.
void BM_BareWindowMultisampledFirstFrame(benchmark::State& state) {
#ifdef BURROW_BARE_WINDOW_EXE
    Measure(state, {BURROW_BARE_WINDOW_EXE, "--size", "540x960", "--samples", "4"});
#else
    state.SkipWithError("built without the window");
#endif
}

// The bare window with fontconfig and Pango started and a line of each language drawn.
void BM_TextWindowFirstFrame(benchmark::State& state) {
#ifdef BURROW_TEXT_WINDOW_EXE
    Measure(state, {BURROW_TEXT_WINDOW_EXE, "--size", "540x960"});
#else
    state.SkipWithError("built without the text library");
#endif
}

// The gallery: the whole canvas of widgets, icons and thirteen languages in its first frame.
void BM_GalleryFirstFrame(benchmark::State& state) {
#ifdef BURROW_GAME_EXE
    Measure(state, {BURROW_GAME_EXE, "--frames", "1", "--size", "540x960", "--screen", "gallery"});
#else
    state.SkipWithError("built without the window");
#endif
}

void BM_GameFirstFrame(benchmark::State& state) {
#ifdef BURROW_GAME_EXE
    Measure(state, {BURROW_GAME_EXE, "--frames", "1", "--size", "540x960"});
#else
    state.SkipWithError("built without the window");
#endif
}

// Another build of the game beside this one, in the same run: BURROW_BENCH_OTHER_GAME names its
// program (a copy of main's, say), for before-and-after figures.
void BM_OtherGameFirstFrame(benchmark::State& state) {
    const char* other = std::getenv("BURROW_BENCH_OTHER_GAME");
    if (other == nullptr || *other == '\0') {
        state.SkipWithError("BURROW_BENCH_OTHER_GAME is not set");
        return;
    }
    Measure(state, {other, "--frames", "1", "--size", "540x960"});
}

}  // namespace

BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareWindowMultisampledFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_TextWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OtherGameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
