// What the player is told about the progress files when something goes wrong with them.
#pragma once

#include <cstdint>
#include <string>

namespace Tolvik::Progress {

enum class ProgressNotice {
    // Neither file read at start; both were moved aside before the first save.
    KEPT_UNREADABLE_FILES,
    // The first save of the run that failed; later failures are not reported again.
    SAVE_FAILED,
};

// One line on standard error: "burrow: " and the message.
void ReportOnStandardError(ProgressNotice notice, const std::string& message);

// A moment as a UTC stamp for file names: 20250131T235959Z.
std::string UtcStamp(std::int64_t ticks);

}  // namespace Tolvik::Progress
