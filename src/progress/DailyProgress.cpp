// The daily results on disk and the coins of a solved date.
#include "progress/DailyProgress.h"

#include <iostream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "platform/Excerpt.h"
#include "progress/Progress.h"
#include "progress/ProgressNotice.h"

namespace Game::Persistence {

// Checks the text step by step and throws at the first problem, with the source in front of the
// message. Keys other than earningsCoins are ignored.
DailyConfiguration DailyConfiguration::FromJson(std::string_view text, const std::string& source) {
    using Json = nlohmann::json;
    Json json;
    try {
        json = Engine::ParseBoundedJson(text, Engine::DuplicateKeys::REFUSED);
    } catch (const std::exception& e) {
        throw std::runtime_error(source + ": " + Engine::ExcerptQuoted(e.what()));
    }
    if (!json.is_object()) {
        throw std::runtime_error(source + ": not a JSON object");
    }
    DailyConfiguration configuration;
    const auto found = json.find("earningsCoins");
    if (found == json.end()) {
        throw std::runtime_error(source + ": missing key \"earningsCoins\"");
    }
    // The upper bound fits an int, so the get<int>() below cannot cut the value: 1000000000 passes
    // and 1000000001 is refused, as are -1 and 2.5.
    if (!found->is_number_integer() || found->get<long long>() < 0 ||
        found->get<long long>() > 1'000'000'000) {
        throw std::runtime_error(source + ": \"earningsCoins\" is not a whole number of coins: " +
                                 Engine::Excerpt(found->dump()));
    }
    // Writes into the asset this configuration made for itself, so the default of 20 is replaced
    // without touching another configuration.
    configuration.earnings->value = found->get<int>();
    return configuration;
}

// Only an absent file gives the defaults; one that is present but bad throws out of FromJson.
DailyConfiguration DailyConfiguration::Load(const Engine::ResourceFolder& resources) {
    const auto text = resources.ReadText(RESOURCE_PATH);
    return text ? FromJson(*text, RESOURCE_PATH) : DailyConfiguration{};
}

DailyProgress::DailyProgress(std::shared_ptr<Engine::DataFolder> dataFolder,
                             DailyConfiguration configuration, Reporter problemReporter)
    : folder(std::move(dataFolder)),
      earnings(std::move(configuration.earnings)),
      reporter(std::move(problemReporter)) {
    // Tests the members, because the parameters have been moved from by now.
    if (!folder || !earnings) {
        throw std::invalid_argument("DailyProgress needs a data folder and its earnings");
    }
    // Comes last, since a damaged file makes Read call KeepAside, which needs both the folder and
    // the reporter.
    Read();
}

DailyProgress::Date DailyProgress::Today() {
    return Date::OfTicks(Engine::Services::Current().clock->UtcNowTicks());
}

void DailyProgress::ReportOnStandardError(const std::string& message) {
    std::cerr << "burrow: " << message << std::endl;
}

// Ends in one of three states: no file and an empty record, a record read in full, or an empty
// record with the damaged file renamed or still in place.
void DailyProgress::Read() {
    if (!folder->Exists(FILE_NAME)) {
        return;  // nothing played yet; the file comes with the first result
    }
    try {
        const std::vector<std::uint8_t> bytes = folder->ReadAll(FILE_NAME);
        record = DailyRecord::FromJson(std::string(bytes.begin(), bytes.end()));
        return;
    } catch (const std::exception& e) {
        // Kept in a member because KeepAside may run again from a later Write and still has to
        // name the original problem.
        unreadableProblem = e.what();
    }
    record = {};
    // Set before the attempt; KeepAside clears it only once the rename has succeeded.
    unreadableInPlace = true;
    KeepAside();
}

std::string DailyProgress::Where() const {
    const std::string place = folder->Describe();
    return place.empty() ? std::string(FILE_NAME) + " in the data folder" : place + "/" + FILE_NAME;
}

bool DailyProgress::KeepAside() {
    const std::string stamp =
        Tolvik::Progress::UtcStamp(Engine::Services::Current().clock->UtcNowTicks());
    std::string target = std::string(FILE_NAME) + UNREADABLE_MARK + stamp;
    // Looks for a free name so that an earlier kept file is not replaced: if the plain stamped
    // name is taken, "-2" is tried, then "-3" and so on.
    for (int n = 2; folder->Exists(target); ++n) {
        target = std::string(FILE_NAME) + UNREADABLE_MARK + stamp + "-" + std::to_string(n);
    }
    try {
        folder->Rename(FILE_NAME, target);
    } catch (const std::exception& e) {
        // Each later Write tries the rename again, so the flag limits this message to one per
        // object.
        if (reporter && !reportedKeepFailure) {
            reporter("the daily results in " + Where() + " could not be read (" +
                     unreadableProblem + ") nor kept aside (" + e.what() +
                     "); they start afresh and are not saved until it can be");
        }
        reportedKeepFailure = true;
        return false;
    }
    unreadableInPlace = false;
    kept = target;
    if (reporter) {
        reporter("the daily results in " + Where() + " could not be read (" + unreadableProblem +
                 "); kept as " + target + ", and they start afresh");
    }
    return true;
}

// Writes the whole record and lets no std::exception out. After a failure the change stays in
// memory, so the next write that succeeds saves it too.
void DailyProgress::Write() {
    try {
        // While the damaged file still has the name, the write is given up through the catch
        // below, which records it like any other failed write.
        if (unreadableInPlace && !KeepAside()) {
            throw std::runtime_error("the unreadable " + std::string(FILE_NAME) +
                                     " could not be kept aside");
        }
        const std::string text = record.ToJson();
        folder->WriteAll(FILE_NAME, std::vector<std::uint8_t>(text.begin(), text.end()));
        lastWriteFailed = false;
    } catch (const std::exception& e) {
        lastWriteFailed = true;
        lastError = e.what();
        // Only the first failure is reported, but lastError and lastWriteFailed follow every
        // attempt.
        if (reporter && !reportedWriteFailure) {
            reporter("daily results not saved: " + lastError);
        }
        reportedWriteFailure = true;
    }
}

// Solving and paying are tracked apart: a date marked solved but not paid still earns its coins
// here. With earnings of 20 the first call answers 20, and a second call for the date answers 0
// and writes nothing.
int DailyProgress::RecordCompletion(const Date& date, Progress& progress) {
    DailyDay& day = record.Entry(date);
    const bool newlySolved = !day.solved;
    day.solved = true;
    const int paid = day.coinsPaid ? 0 : earnings->value;
    // Set even when the earnings are 0, so raising them later pays nothing for a date already
    // completed.
    day.coinsPaid = true;
    if (newlySolved || paid != 0) {
        Write();
    }
    if (paid != 0) {
        progress.AddCoins(paid);
    }
    return paid;
}

// Answers true even if the write failed, as the hint is then marked used in memory.
bool DailyProgress::UseFreeHint(const Date& date) {
    DailyDay& day = record.Entry(date);
    if (day.freeHintUsed) {
        return false;
    }
    day.freeHintUsed = true;
    Write();
    return true;
}

}  // namespace Game::Persistence
