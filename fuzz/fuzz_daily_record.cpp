// The daily results' text form, daily.json: any text either reads as a record or fails with
// std::runtime_error; an accepted record writes back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "progress/DailyRecord.h"

using Game::Persistence::DailyRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const DailyRecord record = DailyRecord::FromJson(Fuzz::Text(data, size));
        const std::string written = record.ToJson();
        Fuzz::Check(DailyRecord::FromJson(written) == record, "a written record reads back",
                    written);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
