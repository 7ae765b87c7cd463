#pragma once

#include <optional>
#include <string_view>

#include "board/LegType.h"

namespace Game::Moves::Core {

// Static helpers over leg types.
class LegTypes {
  public:
    static bool IsFall(LegType type);
    static bool IsBounce(LegType type);

    // The name as written in the leg type table ("WALK"); asset records and tools use it.
    static std::string_view Name(LegType type);
    // The leg type with that name, or none.
    static std::optional<LegType> ForName(std::string_view name);
    // The leg type with that integer value; throws std::invalid_argument "Invalid leg type: "
    // for a value outside the table.
    static LegType FromValue(int value);

    static constexpr int COUNT = 22;
};

}  // namespace Game::Moves::Core
