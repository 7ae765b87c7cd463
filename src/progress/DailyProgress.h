// The player's daily results in the data folder: read once, kept aside when damaged, written
// crash-safe after every change, in daily.json beside the progress files and never in them. The
// coins of a solved date go through the progress record, once per date.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/CalendarDate.h"
#include "localization/IntegerAsset.h"
#include "platform/Services.h"
#include "progress/DailyRecord.h"

namespace Game::Persistence {

class Progress;

// The editor data of the daily: what solving a date's puzzle earns.
struct DailyConfiguration {
    static constexpr const char* RESOURCE_PATH = "config/daily.json";

    std::shared_ptr<Tolvik::Assets::Core::IntegerAsset> earnings =
        std::make_shared<Tolvik::Assets::Core::IntegerAsset>(20);

    // Throws std::runtime_error naming `source` and the problem.
    static DailyConfiguration FromJson(std::string_view text, const std::string& source);
    // The shipped record, or the defaults when the resource folder has none.
    static DailyConfiguration Load(const Engine::ResourceFolder& resources);
};

class DailyProgress {
  public:
    using Date = Tolvik::Dates::CalendarDate;
    // Hears one line per problem: a damaged file kept aside, the first failed write of a run.
    using Reporter = std::function<void(const std::string&)>;

    static constexpr const char* FILE_NAME = "daily.json";
    // Marks the name of a file kept aside because it could not be read.
    static constexpr const char* UNREADABLE_MARK = ".unreadable-";

    // Reads daily.json from `folder`. A file that cannot be read is renamed to
    // daily.json.unreadable-<UTC time> (the clock of the process's services), the results start
    // afresh, and `reporter` hears of it; standard error by default.
    explicit DailyProgress(std::shared_ptr<Engine::DataFolder> folder,
                           DailyConfiguration configuration = {},
                           Reporter reporter = ReportOnStandardError);

    // Today in UTC, by the clock of the process's services.
    static Date Today();

    bool IsSolved(const Date& date) const { return record.Day(date).solved; }
    // Marks the date solved and, the first time, pays its earnings through the progress
    // record's coins (which saves that record). Answers the coins paid: the earnings or 0.
    // daily.json is written before the coins are added, so that a crash between the two can
    // cost those coins but never pay them twice.
    int RecordCompletion(const Date& date, Progress& progress);
    // The date's first hint is free; later ones cost coins as usual.
    bool HasFreeHint(const Date& date) const { return !record.Day(date).freeHintUsed; }
    // Takes the date's free hint: false when it was taken already.
    bool UseFreeHint(const Date& date);
    // Days solved in a row, ending `today` or the day before.
    int Streak(const Date& today) const { return record.Streak(today); }

    const DailyRecord& Record() const { return record; }
    int Earnings() const { return earnings->value; }
    // The earnings as the texts that show them read them.
    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> EarningsAsset() const {
        return earnings;
    }

    // The name a damaged file was kept under at start, if one was.
    const std::optional<std::string>& KeptUnreadableFile() const { return kept; }
    // Whether the most recent write failed, and its message.
    bool LastWriteFailed() const { return lastWriteFailed; }
    const std::string& LastError() const { return lastError; }

    static void ReportOnStandardError(const std::string& message);

  private:
    void Read();
    // Renames the unreadable file aside; false when that failed.
    bool KeepAside();
    void Write();
    std::string Where() const;

    std::shared_ptr<Engine::DataFolder> folder;
    std::shared_ptr<Tolvik::Assets::Core::IntegerAsset> earnings;
    Reporter reporter;
    DailyRecord record;
    // A damaged file that could not be renamed: nothing may replace it until it is kept.
    bool unreadableInPlace = false;
    std::string unreadableProblem;
    std::optional<std::string> kept;
    bool lastWriteFailed = false;
    bool reportedWriteFailure = false;
    bool reportedKeepFailure = false;
    std::string lastError;
};

}  // namespace Game::Persistence
