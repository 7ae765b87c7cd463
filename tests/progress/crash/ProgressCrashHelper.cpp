// Saves progress records with growing coin counts through the game's save path, as
// fast as the disk allows, until it is killed. Usage: progress_crash_helper DIR
//
// Lines on stdout, each written with one write(2) so that none is lost in a buffer:
//   "ready N"  the record read at start has N coins (0 for a fresh folder);
//   "N"        the save of N coins has been written, main file and backup.
// Exit code 3: the record read at start is not one that was ever saved.

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/FileDataFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/Progress.h"
#include "progress/crash/CrashRecord.h"

namespace {

void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::_Exit(4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_crash_helper DIR\n");
        return 2;
    }
    Engine::Services services = Engine::Services::Current();
    services.dataFolder = std::make_shared<Engine::FileDataFolder>(argv[1]);
    Engine::ScopedServices scoped(services);

    Engine::Scene scene;
    auto* progress =
        scene.CreateObject("Progress")
            ->AddComponent<Game::Persistence::Progress>(Burrow::Testing::CrashConfiguration());
    int coins = 0;
    if (progress->LoadedFrom() != Tolvik::Progress::ReadSource::NONE) {
        coins = progress->GetCoins();
        if (!(progress->File() == Burrow::Testing::CrashRecord(coins))) {
            Report("mixed " + std::to_string(coins));
            return 3;
        }
    }
    Report("ready " + std::to_string(coins));
    for (;;) {
        ++coins;
        progress->File() = Burrow::Testing::CrashRecord(coins);
        progress->SaveFile();
        progress->GetIo().Flush();
        if (progress->GetIo().FailedWrites() != 0) {
            Report("failed " + progress->GetIo().LastError());
            return 5;
        }
        Report(std::to_string(coins));
    }
}
