#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tolvik::Progress {

// The cipher key of the progress files. It is a setting: BURROW_PROGRESS_KEY
// (32 hex digits) overrides the built-in default. Its value never appears in a
// message, so nothing here prints it.
class ProgressKey {
  public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "BURROW_PROGRESS_KEY";
    using Bytes = std::array<std::uint8_t, 16>;

    // The key every install uses unless the setting says otherwise.
    static Bytes Default();
    // 32 hex digits, either case; throws std::invalid_argument without echoing the text.
    static Bytes Parse(std::string_view hexDigits);
    // The setting as it stands now: unset or empty gives the default.
    static Bytes FromEnvironment();
    // The key of this process, read from the setting on first use and fixed after.
    static const Bytes& Configured();
};

}  // namespace Tolvik::Progress
