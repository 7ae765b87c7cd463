/*
 * Keeps the player's record in memory and answers questions about levels, packs, coins and flags
 * from it. Awake has to run first: it opens the file access and loads the record, and the record's
 * accessors throw std::logic_error until then. Methods that change the record alter it in memory
 * and then hand the whole of it to SaveFile, which writes asynchronously. Pack sizes and unlock
 * thresholds come from the configuration, while the record holds one completed entry per pack, so
 * most pack and level answers combine the two.
 */
#include "progress/Progress.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Services.h"
#include "progress/ProgressNotice.h"

namespace Game::Persistence {

using Game::Assets::LevelPack;

// Touches no file; a key left out here is looked up in Awake.
Progress::Progress(ProgressConfiguration configuration,
                   std::optional<Tolvik::Progress::ProgressKey::Bytes> key)
    : earningsPerLevel(std::move(configuration.earningsPerLevel)),
      earningsLastLevel(std::move(configuration.earningsLastLevel)),
      videoHints(std::move(configuration.videoHints)),
      levelPacks(std::move(configuration.levelPacks)),
      key(key) {
    if (!earningsPerLevel || !earningsLastLevel) {
        throw std::invalid_argument("Progress needs both earnings assets");
    }
    if (!videoHints) {
        videoHints = std::make_shared<Tolvik::Items::RegeneratingItem>();
    }
}

// The hint item is shared and may outlive this object, but its status lies inside the record. It
// is therefore given a null status before the record is destroyed.
Progress::~Progress() {
    Quit();
    if (videoHints) {
        videoHints->AddStatus(nullptr);
    }
}

std::string Progress::CreateFilePath(const std::string& fileName) {
    const std::string folder = Engine::Services::Current().dataFolder->Describe();
    return folder.empty() ? fileName : folder + "/" + fileName;
}

ProgressFile Progress::DefaultFile() const {
    return {LevelId::FirstLevel(),
            {},
            0,
            RegeneratingItemStatus(videoHints->capacity, 0),
            false,
            false};
}

// A second call does nothing, so the record in memory is not replaced by accident; Reload is the
// way to read again.
void Progress::Awake() {
    if (io) {
        return;
    }
    io = std::make_unique<Io>(Engine::Services::Current().dataFolder, MAIN_FILE_NAME,
                              BACKUP_FILE_NAME,
                              key ? *key : Tolvik::Progress::ProgressKey::Configured());
    ReadRecord();
}

// Flushes first because saves are asynchronous, and reading ahead of a waiting one could bring
// back an older record. firstCompletion is cleared as it speaks of a completion before the reload.
void Progress::Reload() {
    GetIo().Flush();
    firstCompletion = false;
    ReadRecord();
}

// Shared by Awake and Reload. It picks the record that was read or the defaults, puts it in place,
// repairs the current level and binds the hint item, in that order.
void Progress::ReadRecord() {
    Io::ReadResult read = io->ReadWithSource();
    loadedFrom = read.source;
    startedWithUnreadableFiles = false;
    // Drops what an earlier read noted, so that after a Reload only the outcome of this read
    // counts.
    io->ForgetUnreadableFiles();
    if (!read.record) {
        // Whatever is there could not be read; it is kept, not overwritten.
        startedWithUnreadableFiles = io->KeepUnreadableFilesBeforeFirstWrite(
            Tolvik::Progress::UtcStamp(Engine::Services::Current().clock->UtcNowTicks()));
    }
    // Nothing is written here: a fresh install has no file until the first save.
    ProgressFile record = read.record ? std::move(*read.record) : DefaultFile();
    if (file) {
        *file = std::move(record);  // in place: the free-hint item stays bound to it
    } else {
        file = std::make_unique<ProgressFile>(std::move(record));
    }
    // A record from another version or an edited file may resume at a level this game does
    // not have; play resumes at the first level instead of failing at every start. The rest
    // of the record is kept.
    const bool currentLevelExists =
        std::any_of(levelPacks.begin(), levelPacks.end(), [&](const LevelPack& pack) {
            return pack.number == file->currentLevel.packNo && file->currentLevel.levelNo > 0 &&
                   file->currentLevel.levelNo <= pack.levelCount;
        });
    if (!currentLevelExists) {
        file->currentLevel = LevelId::FirstLevel();
    }
    // Has to follow the assignment of file, because the pointer leads into that object.
    videoHints->AddStatus(&file->videoHints);
}

void Progress::OnApplicationQuit() {
    Quit();
}

void Progress::OnDestroy() {
    Quit();
}

// Reached from quitting, destruction of the component and the destructor, so it can run more than
// once, and also before Awake, when there is no io yet.
void Progress::Quit() {
    if (io) {
        io->Quit();
    }
}

ProgressFile& Progress::File() {
    if (!file) {
        throw std::logic_error("Progress used before it woke");
    }
    return *file;
}

// Reuses the check of the other overload; the result is const again, so callers of a const
// Progress cannot change the record through it.
const ProgressFile& Progress::File() const {
    return const_cast<Progress*>(this)->File();
}

Progress::Io& Progress::GetIo() {
    if (!io) {
        throw std::logic_error("Progress used before it woke");
    }
    return *io;
}

std::vector<std::string> Progress::KeptUnreadableFiles() const {
    return const_cast<Progress*>(this)->GetIo().KeptFiles();
}

// True once any write has been counted as failed, whereas LastSaveFailed looks at the latest write
// alone.
bool Progress::HasSaveFailed() const {
    return const_cast<Progress*>(this)->GetIo().FailedWrites() != 0;
}

bool Progress::LastSaveFailed() const {
    return const_cast<Progress*>(this)->GetIo().LastWriteFailed();
}

void Progress::SetProblemReporter(Io::Reporter reporter) {
    GetIo().SetReporter(std::move(reporter));
}

// Returns without reporting success; a failure shows through HasSaveFailed, LastSaveFailed and the
// problem reporter.
void Progress::SaveFile() {
    GetIo().WriteFileAsynchronously(File());
}

// Pack and level queries.

const LevelPack& Progress::GetLevelPack(int packNo) const {
    for (const LevelPack& pack : levelPacks) {
        if (pack.number == packNo) {
            return pack;
        }
    }
    throw std::invalid_argument("No such level pack: " + std::to_string(packNo));
}

int Progress::GetLevelCountForPack(int packNo) const {
    return GetLevelPack(packNo).levelCount;
}

// The pointer leads into the completedLevels vector, so adding an entry may invalidate it.
LevelId* Progress::FindCompletedEntry(int packNo) {
    for (LevelId& entry : File().completedLevels) {
        if (entry.packNo == packNo) {
            return &entry;
        }
    }
    return nullptr;
}

const LevelId* Progress::FindCompletedEntry(int packNo) const {
    return const_cast<Progress*>(this)->FindCompletedEntry(packNo);
}

// Levels count as completed up to the stored number: an entry with level 7 stands for levels 1 to
// 7, and no entry gives 0.
int Progress::GetCompletedLevelsForPack(int packNo) const {
    const LevelId* entry = FindCompletedEntry(packNo);
    return entry ? entry->levelNo : 0;
}

int Progress::CountCompletedLevels() const {
    // A record read from a file can hold any level numbers: the total saturates rather than
    // overflow.
    long long total = 0;
    // Goes by the configured packs, so an entry for a pack that is not configured adds nothing to
    // the total.
    for (const LevelPack& pack : levelPacks) {
        total += GetCompletedLevelsForPack(pack.number);
    }
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

bool Progress::IsLevelPackUnlocked(const LevelPack& levelPack) const {
    return CountCompletedLevels() >= levelPack.starsToUnlock;
}

// A pack without levels counts as completed from the start, since 0 >= 0.
bool Progress::IsLevelPackCompleted(int packNo) const {
    return GetCompletedLevelsForPack(packNo) >= GetLevelPack(packNo).levelCount;
}

// A pack is new while it is open and none of its levels is completed; pack 1 is never new.
bool Progress::IsNewPack(const LevelPack& levelPack) const {
    return levelPack.number > 1 && IsLevelPackUnlocked(levelPack) &&
           GetCompletedLevelsForPack(levelPack.number) == 0;
}

bool Progress::AnyNewPacksOtherThanTheCurrentPack() const {
    const int currentPack = File().currentLevel.packNo;
    return std::any_of(levelPacks.begin(), levelPacks.end(), [&](const LevelPack& pack) {
        return pack.number != currentPack && IsNewPack(pack);
    });
}

// Compares for equality so that the news comes once: with a pack that opens at 30, it is true for
// the first completion that brings the total to 30 and false at 31.
bool Progress::WasLevelPackJustUnlocked() const {
    if (!firstCompletion) {
        return false;
    }
    const int stars = CountCompletedLevels();
    return std::any_of(levelPacks.begin(), levelPacks.end(),
                       [&](const LevelPack& pack) { return pack.starsToUnlock == stars; });
}

// Does not look at firstCompletion itself, so ask WasLevelPackJustUnlocked first. If several packs
// share the threshold, the first in configured order is returned.
const LevelPack& Progress::GetLevelPackThatWasJustUnlocked() const {
    const int stars = CountCompletedLevels();
    for (const LevelPack& pack : levelPacks) {
        if (pack.starsToUnlock == stars) {
            return pack;
        }
    }
    throw std::logic_error("No level pack unlocks at this number of completed levels: " +
                           std::to_string(stars));
}

// An unknown pack throws from GetLevelPack instead of answering false, unless levelNo is already
// below 1.
bool Progress::LevelExists(const LevelId& levelId) const {
    return levelId.levelNo > 0 && levelId.levelNo <= GetLevelCountForPack(levelId.packNo);
}

// Level 1 has no predecessor, and the short circuit keeps Previous() from being called for it.
bool Progress::IsValidLevelNoUnlocked(const LevelId& levelId) const {
    return levelId.levelNo == 1 || IsLevelCompleted(levelId.Previous());
}

bool Progress::IsLevelUnlocked(const LevelId& levelId) const {
    // Checked first, so the later conditions see only a level number that is at least 1 in a known
    // pack.
    return LevelExists(levelId) &&
           CountCompletedLevels() >= GetLevelPack(levelId.packNo).starsToUnlock &&
           IsValidLevelNoUnlocked(levelId);
}

bool Progress::IsLevelCompleted(const LevelId& levelId) const {
    return GetCompletedLevelsForPack(levelId.packNo) >= levelId.levelNo;
}

bool Progress::IsLastLevelInPack(const LevelId& levelId) const {
    return levelId.levelNo == GetLevelCountForPack(levelId.packNo);
}

// Current level.

const LevelId& Progress::GetCurrentLevel() const {
    return File().currentLevel;
}

void Progress::UpdateCurrentLevel(const LevelId& currentLevelId) {
    File().currentLevel = currentLevelId.Copy();
    SaveFile();
}

// Completion and earnings.

void Progress::LevelCompleted(const LevelId& levelId) {
    LevelCompleted(levelId, true, true);
}

// Counts as a completion in every other way: the entry rises, the next level opens and
// firstCompletion may be set, but no coins are paid.
void Progress::SkipLevel(const LevelId& levelId, bool updateCurrentLevel) {
    LevelCompleted(levelId, updateCurrentLevel, false);
}

// Moves the current level, raises the pack's entry, pays if asked and saves once. With an entry at
// 5, completing level 3 leaves the entry alone and pays nothing, while completing level 6 raises
// it to 6 and pays.
void Progress::LevelCompleted(const LevelId& levelId, bool updateCurrentLevel, bool earnCoins) {
    ProgressFile& record = File();
    // After the last level of a pack the current level stays where it is.
    if (updateCurrentLevel && !IsLastLevelInPack(levelId)) {
        record.currentLevel = levelId.Next();
    }
    LevelId* entry = FindCompletedEntry(levelId.packNo);
    if (entry == nullptr) {
        record.completedLevels.push_back(levelId.Copy());
    } else if (entry->levelNo >= levelId.levelNo) {
        firstCompletion = false;
        // Still saves on a replay, because the current level may have moved above.
        SaveFile();
        return;
    } else {
        *entry = levelId.Copy();
    }
    if (earnCoins) {
        // Added without a save of its own, so that the completion and its coins go out in the same
        // write.
        AddCoinsWithoutSaving(GetEarningsForLevel(levelId));
    }
    firstCompletion = true;
    SaveFile();
}

int Progress::GetEarningsForLevel(const LevelId& levelId) const {
    return IsLastLevelInPack(levelId) ? earningsLastLevel->value : earningsPerLevel->value;
}

// Coins.

int Progress::GetCoins() const {
    return File().coins;
}

void Progress::AddCoinsWithoutSaving(int amount) {
    // Saturate rather than overflow: the balance is a 32-bit number in the file.
    const long long sum = static_cast<long long>(File().coins) + amount;
    // A balance of 2147483600 plus 100 stays at 2147483647; the sum is widened before adding so
    // that it can be compared at all.
    File().coins = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
}

void Progress::AddCoins(int amount) {
    AddCoinsWithoutSaving(amount);
    SaveFile();
}

void Progress::SubtractCoins(int amount) {
    // Throws before anything is changed or saved. An exact balance is enough: 25 coins less 25
    // leaves 0.
    if (File().coins < amount) {
        throw std::invalid_argument("Insufficient: " + std::to_string(amount));
    }
    File().coins -= amount;
    SaveFile();
}

// Flags.

bool Progress::HasRatedGame() const {
    return File().ratedGame;
}

void Progress::SetGameRated() {
    File().ratedGame = true;
    SaveFile();
}

bool Progress::HasVisitedSocialMediaPage() const {
    return File().visitedFacebookPage;
}

// Sets the flag only; no coins are added here.
void Progress::SetVisitedSocialMediaPage() {
    File().visitedFacebookPage = true;
    SaveFile();
}

}  // namespace Game::Persistence
