#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelId.h"
#include "progress/RegeneratingItemStatus.h"

namespace Game::Persistence {

using Tolvik::Items::RegeneratingItemStatus;
using Tolvik::Levels::Core::LevelId;

// Text that is not a progress record.
class ProgressFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Everything the player has achieved. The field order is the key order of the text form.
class ProgressFile {
  public:
    LevelId currentLevel;
    // At most one entry per pack, holding the highest completed level of that pack,
    // in the order in which the packs got their first completed level.
    std::vector<LevelId> completedLevels;
    std::int32_t coins = 0;
    RegeneratingItemStatus videoHints;
    bool ratedGame = false;
    bool visitedFacebookPage = false;

    ProgressFile(LevelId currentLevel, std::vector<LevelId> completedLevels, std::int32_t coins,
                 RegeneratingItemStatus videoHints, bool ratedGame, bool visitedFacebookPage);

    ProgressFile Copy() const;

    // Compact JSON, keys in declaration order.
    std::string ToJson() const;
    // Keys are matched by name and unknown keys are skipped; a missing key, a value of
    // the wrong type or an integer out of range throws ProgressFormatError.
    static ProgressFile FromJson(std::string_view text);

    bool operator==(const ProgressFile&) const = default;
};

}  // namespace Game::Persistence
