// Coin flows and shine: their templates and the objects that carry them, from their record.
#include "app/FlowTemplates.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "app/UiTemplates.h"
#include "foundation/EditorCurveJson.h"
#include "foundation/FormatFloat.h"
#include "foundation/ParticleFlow.h"
#include "foundation/ScaleAnimation.h"
#include "foundation/ShineParticles.h"
#include "foundation/Transformation.h"
#include "platform/BoundedJson.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/JsonKeys.h"
#include "platform/RectTransform.h"
#include "platform/Services.h"
#include "board/AssetFormatError.h"

namespace App {

namespace {

using Json = nlohmann::ordered_json;
using Tolvik::Data::Curves::Definition::ProgressCurveDefinition;

// Refusals of the record end here, so their messages share one form, such as
// "config/particle-effects.json: coinFlow.endScale: not a number...". Since this does not return,
// callers go on after it as if the check had passed.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw Game::Assets::AssetFormatError(std::string(PARTICLE_EFFECTS_RECORD) + ": " + field +
                                         ": " + problem);
}

// An absent key gives the fallback back, so a record may name just the values it changes. The
// bound is inclusive: with a min of 0 a value of 0 passes and -0.1 is refused.
float Number(const Json& object, const char* key, const std::string& where, float fallback,
             float min) {
    if (!object.contains(key)) {
        return fallback;
    }
    const Json& value = object.at(key);
    // The type is tested first because get on a string or an object would throw the JSON library's
    // own error, without the field's name. The value is compared as a double, before it is
    // narrowed to float.
    if (!value.is_number() || value.get<double>() < min) {
        Fail(where + "." + key,
             "not a number of at least " + Tolvik::FormatFloat(min) + ": " + value.dump());
    }
    return value.get<float>();
}

// A curve is taken as a whole: once the key is present nothing of the fallback is used, not even
// for a part that the record leaves out of its curve.
ProgressCurveDefinition Curve(const Json& object, const char* key, const std::string& where,
                              const ProgressCurveDefinition& fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    ProgressCurveDefinition definition;
    try {
        definition = object.at(key).get<ProgressCurveDefinition>();
    } catch (const std::exception& error) {
        // Whatever the conversion throws is passed on as an AssetFormatError that names the
        // curve's field, so callers have one kind of error to expect.
        Fail(where + "." + key, error.what());
    }
    // A curve that lasts 0 seconds is refused as well as a negative one.
    if (definition.duration <= 0.0f) {
        Fail(where + "." + key + ".duration", "must be above 0");
    }
    return definition;
}

// Call this before reading an object's fields. On a value that is not an object contains() is
// simply false, so without this check "shine": 5, like a misspelled key, would leave the defaults
// in place without a word.
void OnlyKeys(const Json& object, const std::string& where,
              std::initializer_list<const char*> keys) {
    if (!object.is_object()) {
        Fail(where, "not an object");
    }
    if (const auto key = Engine::UnknownKey(object, keys)) {
        Fail(where, "unknown key \"" + *key + "\"");
    }
}

}  // namespace

ParticleEffectsLook LoadParticleEffects(const Engine::ResourceFolder& resources) {
    ParticleEffectsLook look;
    const auto text = resources.ReadText(PARTICLE_EFFECTS_RECORD);
    if (!text) {
        return look;
    }
    Json root;
    try {
        root = Engine::ParseBoundedJson<Json>(*text, Engine::DuplicateKeys::REFUSED);
    } catch (const std::exception& error) {
        Fail("the record", std::string("not valid JSON: ") + error.what());
    }
    OnlyKeys(root, "the record", {"coinFlow", "shine"});
    if (root.contains("coinFlow")) {
        const Json& flow = root.at("coinFlow");
        OnlyKeys(flow, "coinFlow",
                 {"coinSizeUnits", "spawnDurationSeconds", "originMaxOffsetMultiplier",
                  "originOffsetCurve", "mainMovementCurve", "spinDegrees", "endScale"});
        // Each read passes the field's present value as its fallback, so the defaults stand in one
        // place, the struct in the header.
        look.coinSizeUnits = Number(flow, "coinSizeUnits", "coinFlow", look.coinSizeUnits, 1);
        look.spawnDurationSeconds =
            Number(flow, "spawnDurationSeconds", "coinFlow", look.spawnDurationSeconds, 0);
        look.originMaxOffsetMultiplier = Number(flow, "originMaxOffsetMultiplier", "coinFlow",
                                                look.originMaxOffsetMultiplier, 0);
        look.originOffsetCurve =
            Curve(flow, "originOffsetCurve", "coinFlow", look.originOffsetCurve);
        look.mainMovementCurve =
            Curve(flow, "mainMovementCurve", "coinFlow", look.mainMovementCurve);
        // Negative values are allowed, down to -3600, which is ten turns the other way; there is
        // no upper limit.
        look.spinDegrees = Number(flow, "spinDegrees", "coinFlow", look.spinDegrees, -3600);
        // With 0 the coin shrinks to nothing on its way; a value above 1 makes it grow instead.
        look.endScale = Number(flow, "endScale", "coinFlow", look.endScale, 0);
    }
    if (root.contains("shine")) {
        const Json& shine = root.at("shine");
        OnlyKeys(shine, "shine", {"timeBetweenSeconds", "sparkleSizeUnits", "sparkleSeconds"});
        if (shine.contains("timeBetweenSeconds")) {
            const Json& span = shine.at("timeBetweenSeconds");
            // The order of the tests matters: the array and its size come first, so that span[0]
            // and span[1] exist when they are looked at.
            if (!span.is_array() || span.size() != 2 || !span[0].is_number() ||
                !span[1].is_number() || span[0].get<double>() <= 0 || span[1].get<double>() <= 0) {
                Fail("shine.timeBetweenSeconds", "not two numbers above 0: " + span.dump());
            }
            look.timeBetweenSeconds = {span[0].get<float>(), span[1].get<float>()};
        }
        look.sparkleSizeUnits =
            Number(shine, "sparkleSizeUnits", "shine", look.sparkleSizeUnits, 1);
        // This becomes the duration of the sparkle's animation, so 0 is refused. A record's 0.01
        // still passes, because 0.01f is a little below it when both are compared as doubles.
        look.sparkleSeconds = Number(shine, "sparkleSeconds", "shine", look.sparkleSeconds, 0.01f);
    }
    return look;
}

namespace Templates {

// The size is copied into the lambda, so the template does not depend on the look after this
// returns. A later change to the look does not reach templates already made.
Engine::Template CoinFlowParticleTemplate(const ParticleEffectsLook& look) {
    const float size = look.coinSizeUnits;
    return Engine::Template("Flying Coin", [size](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>()->Pin({0.5f, 0.5f}, {size, size});
        Ui::Icon(root, "coin");
    });
}

Engine::Template SparkleTemplate(const ParticleEffectsLook& look) {
    const float size = look.sparkleSizeUnits;
    const float seconds = look.sparkleSeconds;
    return Engine::Template("Sparkle", [size, seconds](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>()->Pin({0.5f, 0.5f}, {size, size});
        Ui::Icon(root, "star", {1.0f, 0.95f, 0.7f, 1.0f});
        // The same scale as the curve has at its start, so the star does not flash at full size
        // before the animation first runs.
        root.transform().SetLocalScale(glm::vec3(0.0f));
        // Grows quickly, fades back to nothing, and is gone.
        auto* grow = root.AddComponent<Tolvik::Animation::ScaleAnimation>();
        grow->loops = 1;
        grow->duration = seconds;
        // Full size comes at 0.3 of the duration and nothing is left at its end: with the default
        // 0.6 seconds, at 0.18 and 0.6 seconds.
        grow->curve = Tolvik::Data::Curves::Core::EditorCurve(
            {{0.0f, 0.0f, 4.0f, 4.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.0f, -1.0f}});
        grow->endAction = Tolvik::Animation::AnimationEndAction::DESTROY_GAME_OBJECT;
    });
}

}  // namespace Templates

namespace Ui {

Tolvik::Particles::ParticleFlow& CoinFlow(Engine::GameObject& parent,
                                          Engine::GameObject& destination,
                                          const ParticleEffectsLook& look) {
    Engine::GameObject& holder = Stretched(parent, "Coin Flow");
    auto* flow = holder.AddComponent<Tolvik::Particles::ParticleFlow>();
    flow->particleTemplate = Templates::CoinFlowParticleTemplate(look);
    flow->destination = &destination;
    flow->spawnDuration = look.spawnDurationSeconds;
    flow->originMaxOffsetMultiplier = look.originMaxOffsetMultiplier;
    flow->originOffsetCurve = look.originOffsetCurve;
    flow->mainMovementCurve = look.mainMovementCurve;
    // A turn about the coin's face and a shrink, over the whole flight.
    ProgressCurveDefinition flight = look.mainMovementCurve;
    // The copy keeps the movement's timing and loses its shape, so a coin turns and shrinks evenly
    // even when the record's movement curve speeds up or slows down.
    flight.curve = Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
    Tolvik::UI::Core::TransformationDefinition spin;
    spin.type = Tolvik::UI::Core::TransformationType::ROTATION;
    spin.curve = flight;
    // Leaves the z axis, which points out of the canvas, so the coin turns flat like a wheel and
    // does not flip over.
    spin.applyToX = spin.applyToY = false;
    spin.oneValue = look.spinDegrees;
    Tolvik::UI::Core::TransformationDefinition shrink;
    shrink.type = Tolvik::UI::Core::TransformationType::SCALE;
    shrink.curve = flight;
    // The shrink starts from full size. With the defaults a coin of 72 units is at 0.8, or 57.6
    // units, halfway along and arrives at 0.6, or 43.2 units.
    shrink.zeroValue = 1.0f;
    shrink.oneValue = look.endScale;
    flow->transformationDefinitions = {spin, shrink};
    return *flow;
}

// Unlike CoinFlow this makes no child: the component goes on the object itself, whose rectangle it
// covers.
Tolvik::Particles::ShineParticles& Shine(Engine::GameObject& object,
                                         const ParticleEffectsLook& look) {
    auto* shine = object.AddComponent<Tolvik::Particles::ShineParticles>();
    shine->particle = Templates::SparkleTemplate(look);
    shine->timeBetween = look.timeBetweenSeconds;
    return *shine;
}

}  // namespace Ui

}  // namespace App
