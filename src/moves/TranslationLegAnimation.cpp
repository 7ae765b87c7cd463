/*
 * Moves a creature between two cells by sampling its configuration's curves at the leg's progress.
 * Apply sets the position first, then derives a falling creature's size from the new height, and
 * on its first run triggers the reaction to a bounce. The factory method at the end ties a
 * configuration to the animation that plays it.
 */
#include "moves/TranslationLegAnimation.h"

#include <glm/vec3.hpp>

#include "board/Character.h"
#include "board/Creature.h"
#include "board/LegTypes.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "board/TranslationLegConfiguration.h"
#include "platform/Scene.h"

namespace Game::Moves::Animations {

TranslationLegAnimation::TranslationLegAnimation(
    const Configuration::TranslationLegConfiguration& cfg, Characters::Creature& creature)
    : cfg(cfg), creature(&creature) {}

Core::LegType TranslationLegAnimation::Type() const {
    return cfg.type;
}

void TranslationLegAnimation::Apply(Slots::Slot& from, Slots::Slot& to, float progress,
                                    const Assets::SharedAssets& a) {
    Characters::Creature* target = creature.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Transform& transform = target->transform();
    // Starts from the current position, so an axis whose curve has no keys keeps the value it has.
    glm::vec3 position = transform.Position();
    if (cfg.translationXz.HasKeys()) {
        const float f = cfg.translationXz.Evaluate(progress);
        // The curve gives the fraction of the way: from x 2 to x 3, a value of 0.25 yields 2.25.
        // When both ends are the same cell, the creature stays centered on it.
        position.x = static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * f;
        position.z = static_cast<float>(from.z) + static_cast<float>(to.z - from.z) * f;
    }
    if (cfg.translationY.HasKeys()) {
        // Unlike the horizontal curve, this one gives the height itself, not a fraction between
        // the cells.
        position.y = cfg.translationY.Evaluate(progress);
    }
    transform.SetPosition(position);

    if (Core::LegTypes::IsFall(cfg.type)) {
        // The size follows the height, not the progress.
        transform.SetLocalScale(glm::vec3(a.lc.fallScaleCurve.Evaluate(position.y)));
    }
    if (!started && Core::LegTypes::IsBounce(cfg.type)) {
        if (Characters::Character* bouncedOn = from.GetCharacter()) {
            bouncedOn->TriggerBouncedOn();
            if (a.bounceParticles) {
                from.GetScene().Instantiate(a.bounceParticles, nullptr, from.CopyPosition(),
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
        }
    }
    // Set for every leg type after the first run, so a character that appears on the starting cell
    // later in the leg gets no reaction.
    started = true;
}

}  // namespace Game::Moves::Animations

namespace Game::Moves::Configuration {

// The record lives with the leg configuration in board/; its factory is defined here, with the
// animation it makes, so that board never needs the animations.
std::unique_ptr<Animations::TranslationLegAnimation> TranslationLegConfiguration::Animate(
    Characters::Creature& creature) const {
    // The animation keeps a reference to this configuration, not a copy, so the configuration must
    // outlive it.
    return std::make_unique<Animations::TranslationLegAnimation>(*this, creature);
}

}  // namespace Game::Moves::Configuration
