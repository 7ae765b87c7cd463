/*
 * Shows, exports, imports and resets the player's saved progress. RunProgress checks the arguments
 * and calls the handler for the action, which takes the encryption key from the environment and
 * opens a Session: a scene with a live Progress component over the data folder. Show and export
 * read the record that component loaded, while import and reset write through Session::Store,
 * which saves and then reads the result back. An imported record is decrypted, parsed and checked
 * against the level packs before it is stored, and reset renames old files before it stores the
 * default record. Failures travel as exceptions, with UsageError for a bad command line.
 */
#include "tools/ProgressCommand.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/BoundedFile.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "progress/AesEncryptor.h"
#include "progress/Progress.h"
#include "progress/ProgressConfiguration.h"
#include "progress/ProgressKey.h"

namespace App {

namespace {

using Game::Persistence::LevelId;
using Game::Persistence::Progress;
using Game::Persistence::ProgressConfiguration;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressFormatError;
using Tolvik::Progress::ProgressKey;
using Tolvik::Progress::ReadSource;

using Engine::TICKS_PER_SECOND;

// Turns the invalid_argument of a bad key setting into a runtime_error with the same text, so that
// it reaches the caller like this command's other failures. Other exception types pass through
// unchanged.
ProgressKey::Bytes KeyFromSetting() {
    try {
        return ProgressKey::FromEnvironment();
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what());  // the message never holds the value
    }
}

// The player's progress, opened exactly as the game opens it at start.
class Session {
  public:
    // The initialisers run in the order of the member declarations, so both folders exist before
    // WithFolders copies their pointers into the services. The component is created in the body,
    // when the services are already built. The reporter holds err by reference, so the stream must
    // outlive the session.
    Session(const GlobalOptions& options, const ProgressKey::Bytes& key, std::ostream& err)
        : folder(
              std::make_shared<Engine::FileDataFolder>(Engine::FileDataFolder::DefaultDirectory())),
          resources(std::make_shared<Engine::DirectoryResourceFolder>(ResourceRoot(options))),
          services(WithFolders(folder, resources)) {
        progress = scene.CreateObject("Progress")
                       ->AddComponent<Progress>(ProgressConfiguration::Load(*resources), key);
        // A failed save is this command's error; files kept aside are news on the way.
        progress->SetProblemReporter(
            [&err](Tolvik::Progress::ProgressNotice notice, const std::string& message) {
                if (notice == Tolvik::Progress::ProgressNotice::KEPT_UNREADABLE_FILES) {
                    err << "burrow: " << message << "\n";
                }
            });
    }

    Progress& Get() { return *progress; }
    Engine::FileDataFolder& Folder() { return *folder; }
    const std::filesystem::path& Directory() const { return folder->Directory(); }
    std::filesystem::path PathOf(const std::string& name) const { return Directory() / name; }
    std::string Where() const { return folder->Describe(); }

    // Stores the record through the game's save path and waits until both files hold it.
    void Store(const ProgressFile& record) {
        // Replaces the live record too, so whatever reads Get().File() after Store, such as the
        // counts in Import's message, sees the new progress.
        progress->File() = record;
        progress->SaveFile();
        progress->Quit();
        // Checked only after Quit, since a write still under way before it would not be counted
        // yet.
        if (progress->GetIo().FailedWrites() != 0) {
            throw std::runtime_error("cannot save progress in " + Where() + ": " +
                                     progress->GetIo().LastError());
        }
        // Reading the files again proves the save. The source must be MAIN, because a read that
        // fell back to the backup would hide a bad main file. That test also comes first so that
        // the record is dereferenced only when the main file gave one.
        const auto stored = progress->GetIo().ReadWithSource();
        if (stored.source != ReadSource::MAIN || !(*stored.record == record)) {
            throw std::runtime_error("progress in " + Where() + " did not read back as saved");
        }
    }

  private:
    // Starts from a copy of the current services and replaces just the two folders, so the others
    // carry over. The clock is filled in only if none is set; FreeHintsText dereferences it
    // without a check.
    static Engine::Services WithFolders(std::shared_ptr<Engine::DataFolder> data,
                                        std::shared_ptr<Engine::ResourceFolder> resourceFolder) {
        Engine::Services services = Engine::Services::Current();
        services.dataFolder = std::move(data);
        services.resources = std::move(resourceFolder);
        if (!services.clock) {
            services.clock = std::make_shared<Engine::SystemClock>();
        }
        return services;
    }

    std::shared_ptr<Engine::FileDataFolder> folder;
    std::shared_ptr<Engine::DirectoryResourceFolder> resources;
    // The order of these members matters. The services are built from the two folders above, and
    // since destruction runs backwards, the scene with its Progress component goes while the
    // services and folders still exist.
    Engine::ScopedServices services;
    Engine::Scene scene;
    // A plain pointer to the component that the scene handed out. It is not deleted here and must
    // not be used once the scene is gone.
    Progress* progress = nullptr;
};

// Words the origin of the loaded record for messages. NONE leaves the switch and reaches the text
// about the default record, so a value without a case of its own would read the same way.
std::string SourceText(Session& session) {
    switch (session.Get().LoadedFrom()) {
        case ReadSource::MAIN:
            return "main file " + Progress::CreateFilePath(Progress::MAIN_FILE_NAME);
        case ReadSource::BACKUP:
            return "backup file " + Progress::CreateFilePath(Progress::BACKUP_FILE_NAME) +
                   " (the main file is missing or damaged)";
        case ReadSource::NONE:
            break;
    }
    return "default record (no readable progress file in " + session.Where() + ")";
}

// Formats a tick count as UTC text, rounded down to a whole second. A value whose year does not
// fit into std::tm makes gmtime_r return null, and the raw tick count is printed instead.
std::string FormatTicks(std::int64_t ticks) {
    // In whole seconds first: the ticks come from the save file, and ticks minus the epoch
    // can overflow near either end of the range. The epoch is a whole number of seconds.
    static_assert(Engine::UNIX_EPOCH_TICKS % TICKS_PER_SECOND == 0);
    std::int64_t seconds = ticks / TICKS_PER_SECOND - Engine::UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
    // Division truncates towards zero, so negative ticks with a remainder need one second less to
    // round down. For example, -1 tick divides to 0 seconds with remainder -1, and the decrement
    // puts it in the second before tick 0.
    if (ticks % TICKS_PER_SECOND < 0) {
        --seconds;
    }
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&time, &utc) == nullptr) {
        return std::to_string(ticks) + " ticks";
    }
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Formats a count of seconds that is not negative, leaving out the hours when they are zero: 3725
// gives h=1, m=62%60=2, s=5 and so "1:02:05", while 65 gives "1:05". The leading field is not
// padded.
std::string FormatDuration(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t s = seconds % 60;
    // Appended, not "literal" + string, on which GCC 12 at -O3 warns falsely (-Wrestrict).
    auto two = [](std::int64_t v) {
        std::string text = v < 10 ? "0" : "";
        return text += std::to_string(v);
    };
    if (h > 0) {
        return std::to_string(h) + ":" + two(m) + ":" + two(s);
    }
    return std::to_string(m) + ":" + two(s);
}

// Describes the free hints in one of four ways: some left, none left with no countdown begun,
// refill still ahead, or refill due. It only reads the state, so showing progress neither starts
// the countdown nor refills the stock.
std::string FreeHintsText(Progress& progress) {
    const auto& item = *progress.VideoHints();
    const auto& status = progress.File().videoHints;
    if (status.Remaining() > 0) {
        return std::to_string(status.Remaining()) + " of " + std::to_string(item.capacity);
    }
    if (!status.HasDepletedTime()) {
        return "none left; the refill countdown starts when the hint menu next opens";
    }
    const std::int64_t refill = status.GetRegenerationTime(item.regenerationIntervalSeconds);
    const std::int64_t now = Engine::Services::Current().clock->UtcNowTicks();
    std::string text = "none left; refill at " + FormatTicks(refill);
    if (refill > now) {
        // Rounds up to whole seconds by adding one tick less than a second before dividing. A
        // single remaining tick thus shows as 0:01 and not as 0:00, while exactly two seconds stay
        // 0:02.
        text += " (in " + FormatDuration((refill - now + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND) +
                ")";
    } else {
        text += " (due; it happens when the hint menu next opens)";
    }
    return text;
}

// Prints the packs of the configuration first and notes their numbers in known. Entries of the
// record for other packs follow, so that progress the configuration does not cover is still
// visible.
void PrintSummary(Session& session, std::ostream& out) {
    Progress& progress = session.Get();
    const ProgressFile& record = progress.File();
    out << "Progress from the " << SourceText(session) << "\n";
    out << "Current level: " << record.currentLevel.DebugOutput() << "\n";
    out << "Completed levels: " << progress.CountCompletedLevels() << "\n";
    std::set<int> known;
    for (const auto& pack : progress.LevelPacks()) {
        known.insert(pack.number);
        out << "  pack " << pack.number << ": " << progress.GetCompletedLevelsForPack(pack.number)
            << " of " << pack.levelCount;
        if (!progress.IsLevelPackUnlocked(pack)) {
            out << " (locked: opens at " << pack.starsToUnlock << " completed levels)";
        }
        out << "\n";
    }
    for (const LevelId& entry : record.completedLevels) {
        if (known.count(entry.packNo) == 0) {
            // The configuration has no level count for such a pack, so the entry's own levelNo is
            // shown without an "of N".
            out << "  pack " << entry.packNo << ": " << entry.levelNo
                << " (not a pack of this game)\n";
        }
    }
    out << "Coins: " << record.coins << "\n";
    out << "Free hints: " << FreeHintsText(progress) << "\n";
}

// Reads the whole file, up to the cap for save files, and turns each reason for failure into a
// message that starts with the path. UNREADABLE breaks out of the switch to the general message at
// the end.
std::vector<std::uint8_t> ReadExport(const std::string& path) {
    using Engine::BoundedFileError;
    try {
        return Engine::ReadBoundedFile(path, Engine::SAVE_FILE_CAP);
    } catch (const BoundedFileError& e) {
        switch (e.GetReason()) {
            case BoundedFileError::Reason::MISSING:
                throw std::runtime_error(path + ": no such file");
            case BoundedFileError::Reason::NOT_REGULAR:
                throw std::runtime_error(path + ": not a regular file");
            case BoundedFileError::Reason::TOO_LARGE:
                throw std::runtime_error(path + ": not a progress file (" + e.Problem() + ")");
            case BoundedFileError::Reason::UNREADABLE:
                break;
        }
        throw std::runtime_error(path + ": cannot read: " + e.Problem());
    }
}

// Why the game could not play from this record, if it could not.
std::optional<std::string> ProblemWith(const ProgressFile& record, Progress& progress) {
    // Finds a pack by its number and gives null if the configuration has none, which both level
    // checks below treat as a level that does not exist.
    auto packOf = [&](int packNo) -> const Game::Assets::LevelPack* {
        for (const auto& pack : progress.LevelPacks()) {
            if (pack.number == packNo) {
                return &pack;
            }
        }
        return nullptr;
    };
    const auto* currentPack = packOf(record.currentLevel.packNo);
    // The null test must stay first, because the last condition reads the pack's levelCount.
    // Levels count from 1, so in a pack of 20 the levels 1 to 20 pass, and 0 and 21 are refused.
    if (currentPack == nullptr || record.currentLevel.levelNo < 1 ||
        record.currentLevel.levelNo > currentPack->levelCount) {
        return "its current level " + record.currentLevel.DebugOutput() +
               " is not a level of this game";
    }
    std::set<int> packs;
    for (const LevelId& entry : record.completedLevels) {
        if (packOf(entry.packNo) == nullptr || entry.levelNo < 1) {
            return "completed level " + entry.DebugOutput() + " is not a level of this game";
        }
        // The record may hold one entry for each pack. insert reports false in second when the
        // number is already there, so entries 1-5 and 1-7 together are refused as pack 1 listed
        // twice.
        if (!packs.insert(entry.packNo).second) {
            return "pack " + std::to_string(entry.packNo) + " is listed twice";
        }
    }
    if (record.coins < 0) {
        return "negative coins: " + std::to_string(record.coins);
    }
    if (record.videoHints.Remaining() < 0 || record.videoHints.DepletionTime() < 0) {
        return "a negative free-hint stock or time";
    }
    return std::nullopt;
}

// Decrypts and parses an export without touching the saved progress. The three causes named in
// foreign share one message, because a failed decryption does not tell them apart.
ProgressFile DecodeExport(const std::string& path, const std::vector<std::uint8_t>& bytes,
                          const ProgressKey::Bytes& key) {
    const std::string foreign =
        path + ": not a progress file, damaged, or encrypted with another key";
    std::string text;
    try {
        text = Tolvik::Cryptography::AesEncryptor::DecryptString(bytes, key);
    } catch (const std::exception&) {
        throw std::runtime_error(foreign);
    }
    try {
        return ProgressFile::FromJson(text);
    } catch (const ProgressFormatError& e) {
        // Bytes that decrypt to something other than JSON are reported like a failed decryption,
        // while other format errors keep their detail. The choice depends on the exact text "Not
        // JSON", so it must stay the same as the one ProgressFile::FromJson throws.
        if (std::string(e.what()) == "Not JSON") {
            throw std::runtime_error(foreign);
        }
        throw std::runtime_error(path + ": not a valid progress record (" + e.what() + ")");
    }
}

// The files that a start kept aside because they did not read, oldest first.
std::vector<std::filesystem::path> KeptUnreadableFiles(const Session& session) {
    std::vector<std::filesystem::path> kept;
    std::error_code error;
    // The error_code forms do not throw for a folder that is missing or cannot be read. The loop
    // then just ends, and the names found so far are returned.
    for (std::filesystem::directory_iterator it(session.Directory(), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const char* file : {Progress::MAIN_FILE_NAME, Progress::BACKUP_FILE_NAME}) {
            // rfind with position 0 tests for a prefix, so whatever follows the mark in the name
            // does not matter.
            if (name.rfind(std::string(file) + Progress::Io::UNREADABLE_MARK, 0) == 0) {
                kept.push_back(it->path());
            }
        }
    }
    // The stamp in the name sorts by time.
    std::sort(kept.begin(), kept.end());
    return kept;
}

void PrintKeptFiles(Session& session, std::ostream& out) {
    const auto kept = KeptUnreadableFiles(session);
    if (kept.empty()) {
        return;
    }
    out << "Unreadable progress files kept aside (damaged, or written with another "
        << ProgressKey::ENVIRONMENT_VARIABLE
        << "; set that key and run burrow progress import FILE to play on from one):\n";
    for (const auto& path : kept) {
        std::error_code error;
        // The size is extra information: if it cannot be read, for instance because the file has
        // just gone, the path is still listed without it.
        const auto size = std::filesystem::file_size(path, error);
        out << "  " << path.string();
        if (!error) {
            out << " (" << size << " bytes)";
        }
        out << "\n";
    }
}

// With json, out gets the record alone, so that it can be piped into a JSON parser; the source and
// the kept files go to err. Otherwise everything goes to out.
int Show(bool json, const GlobalOptions& options, std::ostream& out, std::ostream& err) {
    Session session(options, KeyFromSetting(), err);
    if (json) {
        err << "burrow: progress from the " << SourceText(session) << "\n";
        out << session.Get().File().ToJson() << "\n";
        PrintKeptFiles(session, err);
    } else {
        PrintSummary(session, out);
        PrintKeptFiles(session, out);
    }
    return 0;
}

int Export(const std::string& path, const GlobalOptions& options, std::ostream& out,
           std::ostream& err) {
    const ProgressKey::Bytes key = KeyFromSetting();
    Session session(options, key, err);
    // Encodes the loaded record afresh and does not copy a save file, so an export also works when
    // the record came from the backup or is the default one.
    const auto bytes = Progress::Io::Encode(session.Get().File(), key);
    try {
        Engine::WriteFileAtomically(path, bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot write " + path + ": " + e.what());
    }
    if (session.Get().LoadedFrom() == ReadSource::NONE) {
        out << "No saved progress; exported the default record to " << path << "\n";
    } else {
        out << "Exported the progress from the " << SourceText(session) << " to " << path << "\n";
    }
    return 0;
}

// The export is read and decoded before the session opens, so a bad file fails before the save
// files are looked at. ProblemWith needs the session for its level packs, and it must run before
// Store, which overwrites the progress.
int Import(const std::string& path, const GlobalOptions& options, std::ostream& out,
           std::ostream& err) {
    const ProgressKey::Bytes key = KeyFromSetting();
    const ProgressFile record = DecodeExport(path, ReadExport(path), key);
    Session session(options, key, err);
    if (const auto problem = ProblemWith(record, session.Get())) {
        throw std::runtime_error(path + ": not a valid progress record (" + *problem + ")");
    }
    session.Store(record);
    out << "Imported the progress from " << path << " into " << session.Where() << ": level "
        << record.currentLevel.DebugOutput() << ", " << session.Get().CountCompletedLevels()
        << " completed levels, " << record.coins << " coins\n";
    return 0;
}

// What reset does with one of the two files: keeps a regular file as <name>.old (by renaming
// it, so that nothing is read or copied), and keeps nothing else: a symbolic link is not
// followed, and a FIFO or a device is not copied.
struct ResetPlan {
    std::vector<std::string> keep;     // names renamed to <name>.old
    std::vector<std::string> notKept;  // why a file that is there is not kept
};

// Looks at the files without changing them, so that Reset can tell the player what will be kept
// before asking. With onlyDefault, regular files are left out of the plan, but links and special
// files are still reported.
ResetPlan PlanReset(Session& session, bool onlyDefault) {
    ResetPlan plan;
    for (const std::string name : {Progress::MAIN_FILE_NAME, Progress::BACKUP_FILE_NAME}) {
        std::error_code error;
        // symlink_status examines the link itself, so even a link to a missing target is found and
        // reported. A name that is not there is skipped, whether that comes back as an error or as
        // a status.
        const auto status = std::filesystem::symlink_status(session.PathOf(name), error);
        if (error || !std::filesystem::exists(status)) {
            continue;
        }
        if (std::filesystem::is_symlink(status)) {
            plan.notKept.push_back(name + " is a symbolic link (not followed)");
        } else if (!std::filesystem::is_regular_file(status)) {
            plan.notKept.push_back(name + " is not a regular file");
        } else if (!onlyDefault) {
            plan.keep.push_back(name);
        }
    }
    return plan;
}

// Joins the names for a sentence: one name gives "a.old", two give "a.old and b.old", and an empty
// list gives an empty text.
std::string OldNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : " and ") + names[i] + ".old";
    }
    return text;
}

int Reset(bool confirmed, const GlobalOptions& options, std::istream& in, std::ostream& out,
          std::ostream& err) {
    const ProgressKey::Bytes key = KeyFromSetting();
    Session session(options, key, err);
    // Files that hold nothing but the default record are not kept, so that a second reset
    // does not replace the copies of the real progress that the first one kept.
    const bool onlyDefault = session.Get().LoadedFrom() != ReadSource::NONE &&
                             session.Get().File() == session.Get().DefaultFile();
    const ResetPlan plan = PlanReset(session, onlyDefault);
    if (!confirmed) {
        out << "Reset all progress in " << session.Where() << "? ";
        if (!plan.keep.empty()) {
            out << "The current files are kept as " << OldNames(plan.keep) << ". ";
        }
        out << "Type \"yes\" to reset: " << std::flush;
        std::string answer;
        if (!std::getline(in, answer)) {
            // At the end of input the player typed no newline, so one is added to finish the
            // prompt line. The answer stays empty and the reset is cancelled below.
            out << "\n";
        }
        // The match is exact, so "Yes", or "yes" with a trailing space, cancels as well.
        if (answer != "yes" && answer != "y") {
            throw std::runtime_error("reset cancelled; nothing was changed");
        }
    }
    // Must come before Store, which writes new files under the same names; renaming afterwards
    // would set the fresh default record aside and lose the old progress.
    for (const std::string& name : plan.keep) {
        session.Folder().Rename(name, name + ".old");
    }
    session.Store(session.Get().DefaultFile());
    out << "Progress reset in " << session.Where();
    if (!plan.keep.empty()) {
        out << "; the old files are kept as " << OldNames(plan.keep);
    }
    for (const std::string& reason : plan.notKept) {
        out << "; " << reason << " and was not kept";
    }
    out << "\n";
    return 0;
}

const char* const USAGE =
    "usage: burrow progress show [--json] | export FILE | import FILE | reset [--yes]";

}  // namespace

int RunProgress(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunProgress(args, options, std::cin, std::cout, std::cerr);
}

int RunProgress(const std::vector<std::string>& args, const GlobalOptions& options,
                std::istream& in, std::ostream& out, std::ostream& err) {
    // Keeps the lines below valid, since args[0] and args.begin() + 1 need at least one element.
    if (args.empty()) {
        throw UsageError(USAGE);
    }
    const std::string& action = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Accepts nothing or exactly this one flag, and tells whether it was given: "show" gives
    // false, "show --json" gives true, and "show --json x" throws. It runs while the handler's
    // arguments are evaluated, so a usage error comes before the key or a file is read.
    auto only = [&](const std::string& flag) {
        if (rest.size() > 1 || (rest.size() == 1 && rest[0] != flag)) {
            throw UsageError("progress " + action + ": unexpected argument: " + rest.back() + " (" +
                             USAGE + ")");
        }
        return rest.size() == 1;
    };
    // Refuses names that begin with "--", so that a mistyped option does not become a file name.
    // Such a file can still be given as "./--name".
    auto file = [&]() {
        if (rest.size() != 1 || rest[0].empty() || rest[0].rfind("--", 0) == 0) {
            throw UsageError("progress " + action + " needs one FILE (" + USAGE + ")");
        }
        return rest[0];
    };
    if (action == "show") {
        return Show(only("--json"), options, out, err);
    }
    if (action == "export") {
        return Export(file(), options, out, err);
    }
    if (action == "import") {
        return Import(file(), options, out, err);
    }
    if (action == "reset") {
        return Reset(only("--yes"), options, in, out, err);
    }
    throw UsageError("unknown progress action: " + action + " (" + USAGE + ")");
}

}  // namespace App
