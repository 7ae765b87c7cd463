// The particle effects of the menus, built from their record (config/particle-effects.json):
// coins that fly into the coin counter, and the shine of sparkles over a reward.
#pragma once

#include "foundation/ProgressCurveDefinition.h"
#include "foundation/Span.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
class ResourceFolder;
}  // namespace Engine
namespace Tolvik::Particles {
class ParticleFlow;
class ShineParticles;
}  // namespace Tolvik::Particles

namespace App {

inline constexpr const char* PARTICLE_EFFECTS_RECORD = "config/particle-effects.json";

struct ParticleEffectsLook {
    float coinSizeUnits = 72.0f;
    float spawnDurationSeconds = 0.6f;
    float originMaxOffsetMultiplier = 0.3f;
    Tolvik::Data::Curves::Definition::ProgressCurveDefinition originOffsetCurve{
        Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1), 0.0f, 0.35f, 0.0f};
    Tolvik::Data::Curves::Definition::ProgressCurveDefinition mainMovementCurve{
        Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1), 0.15f, 0.7f, 0.0f};
    // A coin turns this far about its face and shrinks to endScale on its way.
    float spinDegrees = 360.0f;
    float endScale = 0.6f;
    Tolvik::Data::Core::Span timeBetweenSeconds{0.12f, 0.45f};
    float sparkleSizeUnits = 44.0f;
    float sparkleSeconds = 0.6f;
};

// The record's values over the defaults; a missing record leaves the defaults. Throws
// AssetFormatError "<record>: <field>: <problem>" for a bad one.
ParticleEffectsLook LoadParticleEffects(const Engine::ResourceFolder& resources);

namespace Templates {
// A coin of the canvas, centred on its pivot.
Engine::Template CoinFlowParticleTemplate(const ParticleEffectsLook& look);
// A star that grows, shrinks away and removes itself.
Engine::Template SparkleTemplate(const ParticleEffectsLook& look);
}  // namespace Templates

namespace Ui {
// A child of `parent` (on a canvas) filling it, with a flow of coins to `destination`, such as
// the coin counter's icon. Put it after the widgets the coins fly over, so they are drawn on top.
Tolvik::Particles::ParticleFlow& CoinFlow(Engine::GameObject& parent,
                                          Engine::GameObject& destination,
                                          const ParticleEffectsLook& look);
// Sparkles over the rectangle of `object`.
Tolvik::Particles::ShineParticles& Shine(Engine::GameObject& object,
                                         const ParticleEffectsLook& look);
}  // namespace Ui

}  // namespace App
