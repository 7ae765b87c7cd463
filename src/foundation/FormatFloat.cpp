#include "foundation/FormatFloat.h"

#include <array>
#include <charconv>

namespace Tolvik {

std::string FormatFloat(float value) {
    // Large enough for the longest shortest form of a float ("-1.17549435e-38").
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

}  // namespace Tolvik
