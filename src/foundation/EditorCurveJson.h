#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/EditorCurve.h"
#include "foundation/LoopableCurveDefinition.h"
#include "foundation/ProgressCurveDefinition.h"

// Curves and curve definitions in asset records. Kept apart from the curve headers so that
// only the readers and writers of asset records pay for the JSON library.
//
//   curve:      {"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},...]}
//   definition: {"curve":{...},"delay":0,"duration":1,"linger":0}
//               (loopable adds "loops", "loopDelay" and "loopLinger")
//
// A curve needs "keys" and every key all four numbers. A definition's missing fields take
// their defaults. Anything else that is wrong throws std::invalid_argument naming the part.

namespace Tolvik::Data::Curves::Core {

class EditorCurveJson {
  public:
    static EditorCurve FromJson(const nlohmann::json& json);
    static EditorCurve FromJson(const nlohmann::ordered_json& json);
    static nlohmann::ordered_json ToJson(const EditorCurve& curve);
};

// Hooks for json.get<EditorCurve>() and json(curve).
void from_json(const nlohmann::json& json, EditorCurve& curve);
void from_json(const nlohmann::ordered_json& json, EditorCurve& curve);
void to_json(nlohmann::json& json, const EditorCurve& curve);
void to_json(nlohmann::ordered_json& json, const EditorCurve& curve);

}  // namespace Tolvik::Data::Curves::Core

namespace Tolvik::Data::Curves::Definition {

void from_json(const nlohmann::json& json, ProgressCurveDefinition& definition);
void from_json(const nlohmann::ordered_json& json, ProgressCurveDefinition& definition);
void to_json(nlohmann::json& json, const ProgressCurveDefinition& definition);
void to_json(nlohmann::ordered_json& json, const ProgressCurveDefinition& definition);

void from_json(const nlohmann::json& json, LoopableCurveDefinition& definition);
void from_json(const nlohmann::ordered_json& json, LoopableCurveDefinition& definition);
void to_json(nlohmann::json& json, const LoopableCurveDefinition& definition);
void to_json(nlohmann::ordered_json& json, const LoopableCurveDefinition& definition);

}  // namespace Tolvik::Data::Curves::Definition
