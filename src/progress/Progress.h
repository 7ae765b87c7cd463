#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/AbstractProgress.h"
#include "progress/LevelPack.h"
#include "progress/ProgressConfiguration.h"
#include "progress/ProgressFile.h"
#include "progress/ProgressFileIo.h"
#include "progress/ProgressKey.h"
#include "progress/RegeneratingItem.h"

namespace Game::Persistence {

// The one component that knows what the player has achieved and what is open to
// them. It reads the record when it wakes, and stores a snapshot in the background
// after every change.
class Progress : public Tolvik::Progress::AbstractProgress {
  public:
    static constexpr const char* MAIN_FILE_NAME = "p-1.dat";
    static constexpr const char* BACKUP_FILE_NAME = "b-1.dat";
    using Io = Tolvik::Progress::ProgressFileIo<ProgressFile>;

    // `key` overrides the configured progress key (tests and tools).
    explicit Progress(ProgressConfiguration configuration,
                      std::optional<Tolvik::Progress::ProgressKey::Bytes> key = std::nullopt);
    ~Progress() override;

    // The file's place in the private data folder, for messages.
    static std::string CreateFilePath(const std::string& fileName);
    ProgressFile DefaultFile() const;

    void Awake() override;
    // Reads the files again as at start, once every save so far is written, and plays on from
    // what they hold; for tools and tests that keep one component over many records.
    void Reload();
    void OnApplicationQuit() override;
    void OnDestroy() override;
    // Queues the end marker and waits until every snapshot is written.
    void Quit();

    // Pack and level queries.
    const Game::Assets::LevelPack& GetLevelPack(int packNo) const;
    int GetLevelCountForPack(int packNo) const override;
    int GetCompletedLevelsForPack(int packNo) const override;
    int CountCompletedLevels() const override;
    bool IsLevelPackUnlocked(const Game::Assets::LevelPack& levelPack) const;
    bool IsLevelPackCompleted(int packNo) const;
    bool IsNewPack(const Game::Assets::LevelPack& levelPack) const;
    bool AnyNewPacksOtherThanTheCurrentPack() const;
    bool WasLevelPackJustUnlocked() const;
    const Game::Assets::LevelPack& GetLevelPackThatWasJustUnlocked() const;
    bool LevelExists(const LevelId& levelId) const;
    bool IsValidLevelNoUnlocked(const LevelId& levelId) const;
    bool IsLevelUnlocked(const LevelId& levelId) const;
    bool IsLevelCompleted(const LevelId& levelId) const;
    bool IsLastLevelInPack(const LevelId& levelId) const;

    // Current level.
    const LevelId& GetCurrentLevel() const;
    void UpdateCurrentLevel(const LevelId& currentLevelId);

    // Completion and earnings.
    void LevelCompleted(const LevelId& levelId);
    void SkipLevel(const LevelId& levelId, bool updateCurrentLevel);
    void LevelCompleted(const LevelId& levelId, bool updateCurrentLevel, bool earnCoins);
    int GetEarningsForLevel(const LevelId& levelId) const;
    bool WasFirstCompletion() const { return firstCompletion; }

    // Coins.
    int GetCoins() const;
    void AddCoins(int amount);
    // Throws std::invalid_argument "Insufficient" and changes nothing when the balance is short.
    void SubtractCoins(int amount);

    // Flags.
    bool HasRatedGame() const override;
    void SetGameRated();
    bool HasVisitedSocialMediaPage() const override;
    void SetVisitedSocialMediaPage();

    void SaveFile() override;

    // The live record, for the few components that change a field directly and then
    // call SaveFile().
    ProgressFile& File();
    const ProgressFile& File() const;
    // Which file the record was read from at start (NONE: the default record).
    Tolvik::Progress::ReadSource LoadedFrom() const { return loadedFrom; }

    // Hooks for the on-screen notices (the menus show them, their words are language records).
    // Standard error hears of both once, as they happen, unless SetProblemReporter says else.
    //
    // Files were there at start but neither read (damaged, or written with another progress
    // key): the game plays from the default record, and the first save keeps them aside.
    bool StartedWithUnreadableFiles() const { return startedWithUnreadableFiles; }
    // The names they were kept under, once the first save has moved them.
    std::vector<std::string> KeptUnreadableFiles() const;
    // A save of this run failed: what was played since may be lost.
    bool HasSaveFailed() const;
    // The most recent save failed; after Quit, the game's exit status says so.
    bool LastSaveFailed() const;
    void SetProblemReporter(Io::Reporter reporter);
    Io& GetIo();
    const std::vector<Game::Assets::LevelPack>& LevelPacks() const { return levelPacks; }
    // The earnings as the texts that show them read them.
    const std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset>& EarningsPerLevel() const {
        return earningsPerLevel;
    }
    const std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset>& EarningsLastLevel() const {
        return earningsLastLevel;
    }
    const std::shared_ptr<Tolvik::Items::RegeneratingItem>& VideoHints() const {
        return videoHints;
    }

  private:
    void ReadRecord();
    LevelId* FindCompletedEntry(int packNo);
    const LevelId* FindCompletedEntry(int packNo) const;
    void AddCoinsWithoutSaving(int amount);

    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> earningsPerLevel;
    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> earningsLastLevel;
    std::shared_ptr<Tolvik::Items::RegeneratingItem> videoHints;
    std::vector<Game::Assets::LevelPack> levelPacks;
    std::optional<Tolvik::Progress::ProgressKey::Bytes> key;
    std::unique_ptr<Io> io;
    std::unique_ptr<ProgressFile> file;
    Tolvik::Progress::ReadSource loadedFrom = Tolvik::Progress::ReadSource::NONE;
    bool startedWithUnreadableFiles = false;
    bool firstCompletion = false;
};

}  // namespace Game::Persistence
