#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/IntSpan.h"
#include "foundation/Span.h"

// Spans in asset records: {"from":0.5,"to":2}. Both ends are required; anything else throws
// std::invalid_argument showing the value.

namespace Tolvik::Data::Core {

void from_json(const nlohmann::json& json, Span& span);
void from_json(const nlohmann::ordered_json& json, Span& span);
void to_json(nlohmann::json& json, const Span& span);
void to_json(nlohmann::ordered_json& json, const Span& span);

void from_json(const nlohmann::json& json, IntSpan& span);
void from_json(const nlohmann::ordered_json& json, IntSpan& span);
void to_json(nlohmann::json& json, const IntSpan& span);
void to_json(nlohmann::ordered_json& json, const IntSpan& span);

}  // namespace Tolvik::Data::Core
