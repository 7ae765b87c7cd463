#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "board/LegConfiguration.h"

namespace Game::Assets {

// The leg configuration asset record as JSON: the fields of LegConfiguration by name, curves
// as {"keys":[...]}, leg types by their names ("WALK"). Fields left out keep the game's
// defaults; unknown fields, wrong types, durations that are not above 0, a retreat distance
// below 1 and a configuration whose type is not the one of its name are errors.
class LegConfigurationJson {
  public:
    // Throws AssetFormatError "<source>: <field>: <problem>".
    static LegConfiguration Parse(std::string_view text, const std::string& source);
    static LegConfiguration FromJson(const nlohmann::ordered_json& json, const std::string& source);
    static nlohmann::ordered_json ToJson(const LegConfiguration& lc);
};

}  // namespace Game::Assets
