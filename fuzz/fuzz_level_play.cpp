// A level file played through the game scene, as `burrow replay FILE` plays it: whatever the
// file holds, the tool either plays the swipes to the end or refuses the file with one
// UsageError; nothing else escapes, and nothing crashes on the way.
//
// Input that reads as a level is played with its own solution. Other input (most mutations of
// a level's text no longer read) is made into a small level that the reader accepts but that
// shipped levels never show: creatures off the platforms or on goals, eggs under creatures;
// and into swipes with undo and restart among them.
//
// One game replays every input, as `burrow replay` would in a game of its own: building the
// scene and reading the asset records once makes a run many times cheaper. Moves play out in
// quarter-second frames, which change no outcome (the tests check that) and take a tenth of
// the frames; the game's own frame is the tests' and `burrow verify`'s.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include "app/Cli.h"
#include "board/LevelBlueprint.h"
#include "board/LevelFormatError.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "tools/ReplayCommand.h"

namespace {

std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path folder =
            base / ("burrow-fuzz-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "level";
    }();
    return file;
}

struct Level {
    std::string text;
    std::vector<std::string> swipes;
};

Level LevelFromBytes(const std::uint8_t* data, std::size_t size) {
    using namespace Game::Levels;
    FuzzedDataProvider bytes(data, size);
    const int columns = bytes.ConsumeIntegralInRange(1, 5);
    const int rows = bytes.ConsumeIntegralInRange(1, 5);
    // A cell on the board, the empty ring included.
    const auto x = [&] { return bytes.ConsumeIntegralInRange(0, columns + 1); };
    const auto z = [&] { return bytes.ConsumeIntegralInRange(0, rows + 1); };
    const auto kind = [&] {
        return static_cast<CharacterType>(
            bytes.ConsumeIntegralInRange(0, CHARACTER_TYPE_COUNT - 1));
    };
    LevelBlueprint level;
    for (int px = 1; px <= columns; ++px) {
        for (int pz = 1; pz <= rows; ++pz) {
            const int cell = bytes.ConsumeIntegralInRange(0, 3);
            if (cell > 0 || (px == 1 && pz == 1)) {
                level.platforms.emplace_back(px, pz, cell == 3);
            }
        }
    }
    for (int i = bytes.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        const int wx = x();
        const int wz = z();
        const bool east = bytes.ConsumeBool();
        level.walls.emplace_back(wx, wz, east ? wx + 1 : wx, east ? wz : wz + 1);
    }
    for (int i = bytes.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        const int cx = x();
        const int cz = z();
        level.characters.emplace_back(cx, cz, kind());
    }
    for (int i = bytes.ConsumeIntegralInRange(0, 3); i > 0; --i) {
        const int ex = x();
        const int ez = z();
        level.eggs.emplace_back(ex, ez, kind());
    }
    // The reader refuses two characters or two eggs on a cell, a wall twice and more pieces
    // than platforms: the first of each is kept.
    const auto firstOnEachCell = [](auto& pieces) {
        std::set<std::pair<int, int>> taken;
        std::erase_if(pieces, [&](const auto& p) { return !taken.insert({p.x, p.z}).second; });
    };
    firstOnEachCell(level.characters);
    firstOnEachCell(level.eggs);
    std::set<std::tuple<int, int, int, int>> borders;
    std::erase_if(level.walls, [&](const WallBlueprint& w) {
        return !borders.insert({w.x1, w.z1, w.x2, w.z2}).second;
    });
    level.characters.resize(std::min(level.characters.size(), level.platforms.size()));
    level.eggs.resize(
        std::min(level.eggs.size(), level.platforms.size() - level.characters.size()));
    // The stored solution sets the budget and the tutorial's moves; the swipes are played.
    const char* directions[] = {"N", "W", "E", "S"};
    const auto move = [&] {
        const int mx = x();
        const int mz = z();
        return std::to_string(mx) + "," + std::to_string(mz) + "," +
               directions[bytes.ConsumeIntegralInRange(0, 3)];
    };
    const int solutionMoves = bytes.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < solutionMoves; ++i) {
        level.metadata.solutionString += (i == 0 ? "" : " ") + move();
    }
    level.metadata.pointerCount = bytes.ConsumeIntegralInRange(0, std::min(solutionMoves, 2));
    Level made;
    for (int i = bytes.ConsumeIntegralInRange(0, 10); i > 0; --i) {
        const int step = bytes.ConsumeIntegralInRange(0, 9);
        made.swipes.push_back(step == 0 ? "U" : step == 1 ? "R" : move());
    }
    made.text = LevelWriter::Write(level);
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Level level{std::string(Fuzz::Text(data, size)), {}};
    try {
        Game::Levels::LevelReader::Parse(level.text, "fuzz");
    } catch (const Game::Levels::LevelFormatError&) {
        level = LevelFromBytes(data, size);
    }
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out << level.text;
    }
    std::vector<std::string> args = {File().string(), "--json"};
    if (!level.swipes.empty()) {
        std::string moves;
        for (const std::string& swipe : level.swipes) {
            moves += (moves.empty() ? "" : " ") + swipe;
        }
        args.insert(args.end(), {"--moves", moves});
    }
    // Kept for the life of the process, never destroyed: at exit its writer thread would be
    // joined after the cipher library has cleaned up, and its thread state would leak.
    static App::ReplayGame* const game = [] {
        App::GlobalOptions options;
        options.dataDir = BURROW_SOURCE_ASSETS;
        return new App::ReplayGame(options, 0.25f);
    }();
    std::ostringstream out;
    try {
        const int code = game->Replay(args, out);
        Fuzz::Check(code == 0, "a played level exits with 0");
    } catch (const App::UsageError&) {
    }
    return 0;
}
