// A progress record the game can read, however odd its values (a current level that no pack
// has, completed levels beyond their packs, negative coins, extreme times): the game scene
// starts over it and runs its first frames, the rules of progress answer over it, and
// `burrow progress show` summarises it, without an exception or a sanitizer report. Input that
// is not a record's text (fuzz_progress_record covers those) is made into a record.
//
// The game scene and the component of the rules are built once and read each record again,
// as at start (Progress::Reload), so that a run costs what the record changes, not a scene.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include "app/Cli.h"
#include "app/GameScene.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "progress/ProgressFile.h"
#include "progress/ProgressKey.h"
#include "tools/ProgressCommand.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

using Game::Persistence::LevelId;
using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressFormatError;

namespace {

// A fixed moment, so that runs repeat.
class FixedClock : public Engine::Clock {
  public:
    std::int64_t UtcNowTicks() const override { return 638700000000000000LL; }
};

// The XDG data folder of this process's own, for `burrow progress show`.
std::filesystem::path DataHome() {
    static const std::filesystem::path home = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path folder =
            base / ("burrow-fuzz-progress-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        return folder;
    }();
    return home;
}

// Built once and kept for the life of the process, never destroyed: at exit their writer
// threads would be joined after the cipher library has cleaned up.
struct KeptGame {
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::Scene scene;
    App::GameScene parts;
};

KeptGame& GameOverRecords() {
    static KeptGame* const game = [] {
        auto* made = new KeptGame;
        static const auto resources =
            std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
        static const App::GameSceneSetup setup = App::DefaultGameSceneSetup(*resources);
        Engine::Services services;
        services.clock = std::make_shared<FixedClock>();
        services.random = std::make_shared<Engine::MersenneRandomSource>(1);
        services.preferences = std::make_shared<Engine::MemoryPreferenceStore>();
        services.dataFolder = made->folder;
        services.resources = resources;
        Engine::Services::Replace(services);
        made->parts = App::LoadGameScene(made->scene, setup);
        return made;
    }();
    return *game;
}

// The game starts over the record: it reads the files, resumes at the current level and runs
// its first frames.
void StartGame(const std::vector<std::uint8_t>& file) {
    KeptGame& game = GameOverRecords();
    Progress& progress = *game.parts.progress;
    progress.GetIo().Flush();  // the saves of the last run land before the new record
    game.folder->WriteAll(Progress::MAIN_FILE_NAME, file);
    game.folder->Remove(Progress::BACKUP_FILE_NAME);
    progress.Reload();
    game.parts.currentLevel->ChangeTo(progress.GetCurrentLevel());
    game.parts.menus->Transition(*game.parts.gameMenu);
    game.parts.levelStarter->Start();
    for (int frame = 0; frame < 3; ++frame) {
        game.scene.Frame(1.0f / 60.0f);
    }
    progress.GetIo().Flush();  // nothing of this run is written during the next, or at exit
}

// The rules of progress over the record, with packs that open one after the other, as the
// level flow and the menus ask them. Calls that the callers make only after a check get it.
void PlayRules(const std::vector<std::uint8_t>& file) {
    static const auto folder = std::make_shared<Engine::MemoryDataFolder>();
    static Progress& progress = []() -> Progress& {
        Engine::Services services = Engine::Services::Current();
        services.dataFolder = folder;
        Engine::ScopedServices scoped(services);
        Game::Persistence::ProgressConfiguration configuration;
        configuration.levelPacks = {{1, 20, 0}, {2, 10, 10}, {3, 5, 0}};
        auto* scene = new Engine::Scene;  // kept, as the game is
        return *scene->CreateObject("Progress")->AddComponent<Progress>(configuration);
    }();
    folder->WriteAll(Progress::MAIN_FILE_NAME, file);
    folder->Remove(Progress::BACKUP_FILE_NAME);
    progress.Reload();

    const Game::Persistence::LevelId current = progress.GetCurrentLevel();
    Fuzz::Check(progress.LevelExists(current), "play resumes at a level of the game");
    (void)progress.IsLevelUnlocked(current);
    (void)progress.AnyNewPacksOtherThanTheCurrentPack();
    for (const auto& pack : progress.LevelPacks()) {
        (void)progress.IsLevelPackUnlocked(pack);
        (void)progress.IsLevelPackCompleted(pack.number);
        (void)progress.IsNewPack(pack);
        for (int level = 1; level <= pack.levelCount; ++level) {
            (void)progress.IsLevelUnlocked({pack.number, level});
        }
    }
    progress.LevelCompleted(current);
    if (progress.WasLevelPackJustUnlocked()) {
        (void)progress.GetLevelPackThatWasJustUnlocked();
    }
    progress.SkipLevel(progress.GetCurrentLevel(), true);
    progress.AddCoins(50);
    if (progress.GetCoins() >= 5) {
        progress.SubtractCoins(5);
    }
    progress.GetIo().Flush();
    Fuzz::Check(progress.GetIo().FailedWrites() == 0, "every save is written");
}

void ShowProgress(const std::vector<std::uint8_t>& file) {
    const std::filesystem::path folder = DataHome() / "burrow";
    Engine::WriteFileAtomically(folder / Progress::MAIN_FILE_NAME, file);
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Fuzz::Check(App::RunProgress({"show"}, options, in, out, err) == 0, "progress show succeeds");
}

// Most mutations of a JSON text no longer read as a record; those bytes make one instead, with
// small numbers as often as extreme ones.
ProgressFile RecordFromBytes(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const auto number = [&bytes]() -> std::int32_t {
        return bytes.ConsumeBool() ? bytes.ConsumeIntegralInRange<std::int32_t>(-2, 25)
                                   : bytes.ConsumeIntegral<std::int32_t>();
    };
    const LevelId current(number(), number());
    std::vector<LevelId> completed(bytes.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (LevelId& level : completed) {
        level = LevelId(number(), number());
    }
    const std::int32_t coins = number();
    const std::int32_t remaining = number();
    const std::int64_t depletionTime = bytes.ConsumeBool()
                                           ? bytes.ConsumeIntegral<std::int64_t>()
                                           : 638700000000000000LL + number() * 600000000LL;
    return {current,
            std::move(completed),
            coins,
            {remaining, depletionTime},
            bytes.ConsumeBool(),
            bytes.ConsumeBool()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataHome();
    std::optional<ProgressFile> record;
    try {
        record = ProgressFile::FromJson(Fuzz::Text(data, size));
    } catch (const ProgressFormatError&) {
        record = RecordFromBytes(data, size);
    }
    const auto file = Progress::Io::Encode(*record, Tolvik::Progress::ProgressKey::Configured());
    StartGame(file);
    PlayRules(file);
    ShowProgress(file);
    return 0;
}
