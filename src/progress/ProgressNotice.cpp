// The notices of the progress files on standard error, and the stamp of kept files.
#include "progress/ProgressNotice.h"

#include <ctime>
#include <iostream>

#include "platform/SystemClock.h"

namespace Tolvik::Progress {

void ReportOnStandardError(ProgressNotice /*notice*/, const std::string& message) {
    std::cerr << "burrow: " << message << std::endl;
}

std::string UtcStamp(std::int64_t ticks) {
    constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // In whole seconds first, so that no tick count overflows on the way.
    const auto seconds = static_cast<std::time_t>(ticks / TICKS_PER_SECOND -
                                                  Engine::UNIX_EPOCH_TICKS / TICKS_PER_SECOND);
    std::tm utc{};
    char text[32];
    if (gmtime_r(&seconds, &utc) == nullptr ||
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc) == 0) {
        return std::to_string(ticks);
    }
    return text;
}

}  // namespace Tolvik::Progress
