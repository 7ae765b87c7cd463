/*
 * Converts leg configurations to and from JSON and turns bad input into AssetFormatError messages
 * that say where the problem is. Reading starts from LegConfiguration::Default() and overwrites
 * just the fields the record holds: a table in FromJson maps keys to small functions,
 * Reader::Object looks up each key it meets, and nested objects go through the same routine with a
 * longer path. ToJson mirrors that table by hand, so a field added to LegConfiguration needs an
 * entry in both, or it is missing from the output or refused as unknown.
 */
#include "board/LegConfigurationJson.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "board/AssetFormatError.h"
#include "board/LegTypes.h"
#include "foundation/EditorCurveJson.h"
#include "platform/BoundedJson.h"

namespace Game::Assets {

namespace {

using Json = nlohmann::ordered_json;
using Moves::Core::LegType;
using Moves::Core::LegTypes;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Core::EditorCurveJson;

// Checks JSON values and stores them in the caller's variables. A single value is assigned only
// after its checks pass, but objects are filled member by member, so members read before a failure
// stay changed.
class Reader {
  public:
    explicit Reader(std::string source) : source(std::move(source)) {}

    // The [[noreturn]] matters to Type and Object, which dereference an optional or an iterator
    // right after a failed check. A message reads like "legs.json: walk.type: expected WALK, got
    // FLY".
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AssetFormatError(source + ": " + field + ": " + problem);
    }

    void Float(const Json& json, const std::string& field, float& out, bool positive) const {
        if (!json.is_number()) {
            Fail(field, "expected a number, got " + json.dump());
        }
        const double value = json.get<double>();
        // Beyond a float's range a duration would turn infinite, and a tiny one would turn 0.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            Fail(field, "expected a number within the range of a float, got " + json.dump());
        }
        // Tests the narrowed value, not the double: 1e-50 is above 0 as a double but becomes 0.0f
        // and is refused here.
        if (positive && !(static_cast<float>(value) > 0.0f)) {
            Fail(field, "expected a number above 0, got " + json.dump());
        }
        out = static_cast<float>(value);
    }

    void Int(const Json& json, const std::string& field, std::int32_t& out, int minimum) const {
        // The integer test comes first, since get would throw its own error on a string and cut
        // 2.5 down to 2. The cap is applied to the 64-bit value, so the later cast to 32 bits
        // cannot change it.
        if (!json.is_number_integer() || json.get<std::int64_t>() < minimum ||
            json.get<std::int64_t>() > 1000000) {
            Fail(field, "expected a whole number of at least " + std::to_string(minimum) +
                            ", got " + json.dump());
        }
        out = static_cast<std::int32_t>(json.get<std::int64_t>());
    }

    void Curve(const Json& json, const std::string& field, EditorCurve& out) const {
        try {
            out = EditorCurveJson::FromJson(json);
        } catch (const std::exception& error) {
            // The curve reader is handed only the JSON value, so the source and field path are
            // added to its message here.
            Fail(field, error.what());
        }
    }

    // The leg type a configuration must carry is the one of its own name.
    void Type(const Json& json, const std::string& field, LegType expected, LegType& out) const {
        // Stays empty for an unknown name, a number outside the table or another kind of JSON
        // value, so one check covers them all. Both "WALK" and 1 give LegType::WALK.
        std::optional<LegType> type;
        if (json.is_string()) {
            type = LegTypes::ForName(json.get<std::string>());
        } else if (json.is_number_integer() && json.get<std::int64_t>() >= 0 &&
                   json.get<std::int64_t>() < LegTypes::COUNT) {
            type = static_cast<LegType>(json.get<std::int64_t>());
        }
        if (!type) {
            Fail(field, "unknown leg type " + json.dump());
        }
        // Catches a configuration put under the wrong key: FLY is a valid leg type, but not inside
        // walk.
        if (*type != expected) {
            Fail(field, "expected " + std::string(LegTypes::Name(expected)) + ", got " +
                            std::string(LegTypes::Name(*type)));
        }
        out = *type;
    }

    // Calls the reader of each member; unknown members are errors.
    void Object(const Json& json, const std::string& field,
                const std::map<std::string, std::function<void(const Json&, const std::string&)>>&
                    members) const {
        if (!json.is_object()) {
            Fail(field.empty() ? "record" : field, "expected an object, got " + json.dump());
        }
        // Walks the keys present in the JSON, not the table, so the reader of a left-out member is
        // not called and its target keeps its value.
        for (const auto& [key, value] : json.items()) {
            // A key translationXz inside walk gets the path "walk.translationXz", while a
            // top-level key stands alone.
            const std::string path = field.empty() ? key : field + "." + key;
            auto member = members.find(key);
            if (member == members.end()) {
                Fail(path, "unknown field");
            }
            member->second(value, path);
        }
    }

    // The lambdas capture the arguments by reference, which works because Object calls them before
    // it returns.
    void Translation(const Json& json, const std::string& field, LegType expected,
                     Moves::Configuration::TranslationLegConfiguration& cfg) const {
        Object(
            json, field,
            {{"type", [&](const Json& v, const std::string& f) { Type(v, f, expected, cfg.type); }},
             {"translationXz",
              [&](const Json& v, const std::string& f) { Curve(v, f, cfg.translationXz); }},
             {"translationY",
              [&](const Json& v, const std::string& f) { Curve(v, f, cfg.translationY); }}});
    }

    // Takes scaleY and wallTranslationY where Translation takes translationY, so a translationY
    // key is an unknown field here.
    void Crawl(const Json& json, const std::string& field, LegType expected,
               Moves::Configuration::CrawlLegConfiguration& cfg) const {
        Object(
            json, field,
            {{"type", [&](const Json& v, const std::string& f) { Type(v, f, expected, cfg.type); }},
             {"translationXz",
              [&](const Json& v, const std::string& f) { Curve(v, f, cfg.translationXz); }},
             {"scaleY", [&](const Json& v, const std::string& f) { Curve(v, f, cfg.scaleY); }},
             {"wallTranslationY",
              [&](const Json& v, const std::string& f) { Curve(v, f, cfg.wallTranslationY); }}});
    }

    // The key for the leg type is legType here, not type, and ToJson has to write it the same way.
    void Hatch(const Json& json, const std::string& field,
               Moves::Configuration::HatchLegConfiguration& cfg) const {
        Object(json, field,
               {{"legType", [&](const Json& v,
                                const std::string& f) { Type(v, f, LegType::HATCH, cfg.legType); }},
                {"characterScale",
                 [&](const Json& v, const std::string& f) { Curve(v, f, cfg.characterScale); }},
                {"duration",
                 [&](const Json& v, const std::string& f) { Float(v, f, cfg.duration, true); }}});
    }

  private:
    std::string source;
};

// A value outside the table comes out as "UNKNOWN", which Reader::Type refuses when the record is
// read back.
Json TypeJson(LegType type) {
    return Json(std::string(LegTypes::Name(type)));
}

Json TranslationJson(const Moves::Configuration::TranslationLegConfiguration& cfg) {
    Json json = Json::object();
    json["type"] = TypeJson(cfg.type);
    json["translationXz"] = EditorCurveJson::ToJson(cfg.translationXz);
    json["translationY"] = EditorCurveJson::ToJson(cfg.translationY);
    return json;
}

Json CrawlJson(const Moves::Configuration::CrawlLegConfiguration& cfg) {
    Json json = Json::object();
    json["type"] = TypeJson(cfg.type);
    json["translationXz"] = EditorCurveJson::ToJson(cfg.translationXz);
    json["scaleY"] = EditorCurveJson::ToJson(cfg.scaleY);
    json["wallTranslationY"] = EditorCurveJson::ToJson(cfg.wallTranslationY);
    return json;
}

// The float's shortest decimal form, so 0.15f is stored as 0.15.
Json FloatJson(float value) {
    // Sends the value through the curve writer as a one-key curve and picks it out again, so plain
    // numbers take the same form as curve values. Stored directly, the float would widen to a
    // double and 0.15f would print as 0.15000000596046448.
    const Json curve = EditorCurveJson::ToJson(EditorCurve({{0.0f, value, 0.0f, 0.0f}}));
    return curve.at("keys").at(0).at("value");
}

}  // namespace

LegConfiguration LegConfigurationJson::Parse(std::string_view text, const std::string& source) {
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text);
    } catch (const nlohmann::json::exception& error) {
        throw AssetFormatError(source + ": not valid JSON: " + error.what());
    } catch (const Engine::JsonLimitError& error) {
        throw AssetFormatError(source + ": not valid JSON: " + error.what());
    }
    // Stays outside the try, so that field errors keep their own message and are not labelled as
    // invalid JSON.
    return FromJson(json, source);
}

// Overlays the record on the defaults, so {} gives exactly Default(). This holds inside nested
// objects too: a walk with only translationY keeps its default type and translationXz. If a reader
// throws, the half-filled lc is dropped and no partial result reaches the caller.
LegConfiguration LegConfigurationJson::FromJson(const Json& json, const std::string& source) {
    const Reader r(source);
    LegConfiguration lc = LegConfiguration::Default();
    using Member = std::function<void(const Json&, const std::string&)>;
    // This helper and the ones below turn a member of lc into a table entry. The entries hold
    // references to r and lc, so they must not outlive this call.
    const auto positive = [&](float& out) -> Member {
        return [&r, &out](const Json& v, const std::string& f) { r.Float(v, f, out, true); };
    };
    const auto curve = [&](EditorCurve& out) -> Member {
        return [&r, &out](const Json& v, const std::string& f) { r.Curve(v, f, out); };
    };
    const auto translation = [&](LegType type,
                                 Moves::Configuration::TranslationLegConfiguration& out) -> Member {
        // type is captured by value because it is the helper's own parameter and is gone by the
        // time Object runs the entry; out refers to a member of lc, which is still alive.
        return [&r, type, &out](const Json& v, const std::string& f) {
            r.Translation(v, f, type, out);
        };
    };
    const auto crawl = [&](LegType type,
                           Moves::Configuration::CrawlLegConfiguration& out) -> Member {
        return [&r, type, &out](const Json& v, const std::string& f) { r.Crawl(v, f, type, out); };
    };
    r.Object(
        json, "",
        {{"characterRotationDuration", positive(lc.characterRotationDuration)},
         {"goalReachedAnimationDuration", positive(lc.goalReachedAnimationDuration)},
         {"goalReachedTileRotationCurve", curve(lc.goalReachedTileRotationCurve)},
         {"goalReachedCharacterScaleCurve", curve(lc.goalReachedCharacterScaleCurve)},
         {"fallScaleCurve", curve(lc.fallScaleCurve)},
         {"standardFallDuration", positive(lc.standardFallDuration)},
         {"retreatDelayStopDurationMultiplier",
          [&](const Json& v, const std::string& f) {
              // A multiplier rather than a duration, so 0 and negative numbers are accepted.
              r.Float(v, f, lc.retreatDelayStopDurationMultiplier, false);
          }},
         {"retreatTravelDistance",
          [&](const Json& v, const std::string& f) { r.Int(v, f, lc.retreatTravelDistance, 1); }},
         {"retreatReactionDuration", positive(lc.retreatReactionDuration)},
         {"retreatWalkDuration", positive(lc.retreatWalkDuration)},
         {"retreatStopDuration", positive(lc.retreatStopDuration)},
         {"walk", translation(LegType::WALK, lc.walk)},
         {"stop", translation(LegType::STOP, lc.stop)},
         {"groundToFall", translation(LegType::GROUND_TO_FALL, lc.groundToFall)},
         {"takeOff", translation(LegType::TAKE_OFF, lc.takeOff)},
         {"fly", translation(LegType::FLY, lc.fly)},
         {"land", translation(LegType::LAND, lc.land)},
         {"flyToFall", translation(LegType::FLY_TO_FALL, lc.flyToFall)},
         {"flyToBounce", translation(LegType::FLY_TO_BOUNCE, lc.flyToBounce)},
         {"bounceToGround", translation(LegType::BOUNCE_TO_GROUND, lc.bounceToGround)},
         {"bounceToBounce", translation(LegType::BOUNCE_TO_BOUNCE, lc.bounceToBounce)},
         {"bounceToFall", translation(LegType::BOUNCE_TO_FALL, lc.bounceToFall)},
         {"jump", translation(LegType::JUMP, lc.jump)},
         {"jumpToBounce", translation(LegType::JUMP_TO_BOUNCE, lc.jumpToBounce)},
         {"jumpToFall", translation(LegType::JUMP_TO_FALL, lc.jumpToFall)},
         {"pushed", translation(LegType::PUSHED, lc.pushed)},
         {"crawl", crawl(LegType::CRAWL, lc.crawl)},
         {"crawlToStop", crawl(LegType::CRAWL_TO_STOP, lc.crawlToStop)},
         {"hatch", [&](const Json& v, const std::string& f) { r.Hatch(v, f, lc.hatch); }}});
    return lc;
}

// Writes fields that equal the defaults as well, so the record does not depend on Default() when
// read back. Nothing is validated here: a walk whose type was changed to FLY is written, but
// FromJson refuses it.
nlohmann::ordered_json LegConfigurationJson::ToJson(const LegConfiguration& lc) {
    Json json = Json::object();
    json["characterRotationDuration"] = FloatJson(lc.characterRotationDuration);
    json["goalReachedAnimationDuration"] = FloatJson(lc.goalReachedAnimationDuration);
    json["goalReachedTileRotationCurve"] = EditorCurveJson::ToJson(lc.goalReachedTileRotationCurve);
    json["goalReachedCharacterScaleCurve"] =
        EditorCurveJson::ToJson(lc.goalReachedCharacterScaleCurve);
    json["fallScaleCurve"] = EditorCurveJson::ToJson(lc.fallScaleCurve);
    json["standardFallDuration"] = FloatJson(lc.standardFallDuration);
    json["retreatDelayStopDurationMultiplier"] = FloatJson(lc.retreatDelayStopDurationMultiplier);
    // Stored as a JSON integer, since Reader::Int refuses floating-point numbers.
    json["retreatTravelDistance"] = lc.retreatTravelDistance;
    json["retreatReactionDuration"] = FloatJson(lc.retreatReactionDuration);
    json["retreatWalkDuration"] = FloatJson(lc.retreatWalkDuration);
    json["retreatStopDuration"] = FloatJson(lc.retreatStopDuration);
    json["walk"] = TranslationJson(lc.walk);
    json["stop"] = TranslationJson(lc.stop);
    json["groundToFall"] = TranslationJson(lc.groundToFall);
    json["takeOff"] = TranslationJson(lc.takeOff);
    json["fly"] = TranslationJson(lc.fly);
    json["land"] = TranslationJson(lc.land);
    json["flyToFall"] = TranslationJson(lc.flyToFall);
    json["flyToBounce"] = TranslationJson(lc.flyToBounce);
    json["bounceToGround"] = TranslationJson(lc.bounceToGround);
    json["bounceToBounce"] = TranslationJson(lc.bounceToBounce);
    json["bounceToFall"] = TranslationJson(lc.bounceToFall);
    json["jump"] = TranslationJson(lc.jump);
    json["jumpToBounce"] = TranslationJson(lc.jumpToBounce);
    json["jumpToFall"] = TranslationJson(lc.jumpToFall);
    json["pushed"] = TranslationJson(lc.pushed);
    json["crawl"] = CrawlJson(lc.crawl);
    json["crawlToStop"] = CrawlJson(lc.crawlToStop);
    Json hatch = Json::object();
    hatch["legType"] = TypeJson(lc.hatch.legType);
    hatch["characterScale"] = EditorCurveJson::ToJson(lc.hatch.characterScale);
    hatch["duration"] = FloatJson(lc.hatch.duration);
    json["hatch"] = hatch;
    return json;
}

}  // namespace Game::Assets
