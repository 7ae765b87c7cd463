/*
 * Makes a new board grow into view as a diagonal wave. The platform slots are gathered first, then
 * the range of x + z over them and the walls is measured, and each object's place in that range
 * becomes the delay of its own scale animation. All objects are shrunk to zero within the one
 * call, and from there the added animation components do the work. The class keeps no state
 * between calls beyond its settings.
 */
#include "presentation/LevelIntroAnimation.h"

#include <algorithm>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/Slot.h"
#include "foundation/ScaleAnimation.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Game::Levels {

using Tolvik::Data::Core::Span;

// Slots without a platform are skipped, together with whatever stands on them.
void LevelIntroAnimation::StartAnimation(const LevelPopulation& population) {
    std::vector<Slots::Slot*> platformSlots;
    for (const auto& ref : population.slots) {
        Slots::Slot* slot = ref.Get();
        if (slot != nullptr && slot->HasPlatform()) {
            platformSlots.push_back(slot);
        }
    }
    // DetermineXzSpan reads the first platform slot, so an empty list must stop here. The walls
    // then keep their scale and get no animation.
    if (platformSlots.empty()) {
        return;
    }
    const Span xzSpan = DetermineXzSpan(population, platformSlots);
    // The delay is computed once per slot and shared, because each call of CalculateDelay draws a
    // new random offset and would pull a creature away from its cell.
    for (Slots::Slot* slot : platformSlots) {
        // A creature or egg grows together with its cell.
        const float delay = CalculateDelay(slot->transform(), xzSpan);
        AddScaleAnimation(*slot->gameObject(), delay);
        if (auto* character = slot->GetCharacter()) {
            AddScaleAnimation(*character->gameObject(), delay);
        }
        if (auto* egg = slot->GetEgg()) {
            AddScaleAnimation(*egg->gameObject(), delay);
        }
    }
    for (const auto& ref : population.walls) {
        if (Engine::GameObject* wall = ref.Get()) {
            AddScaleAnimation(*wall, CalculateDelay(wall->transform(), xzSpan));
        }
    }
}

// Needs at least one platform slot, whose value starts both ends of the range. Walls can lie
// outside the cells, and without them in the range their delays could fall outside 0 to delayMax
// even before the random offset.
Span LevelIntroAnimation::DetermineXzSpan(const LevelPopulation& population,
                                          const std::vector<Slots::Slot*>& platformSlots) {
    float from = CalculateXz(platformSlots.front()->transform());
    float to = from;
    const auto widen = [&](float xz) {
        from = std::min(from, xz);
        to = std::max(to, xz);
    };
    for (const Slots::Slot* slot : platformSlots) {
        widen(CalculateXz(slot->transform()));
    }
    for (const auto& ref : population.walls) {
        if (const Engine::GameObject* wall = ref.Get()) {
            widen(CalculateXz(wall->transform()));
        }
    }
    return {from, to};
}

float LevelIntroAnimation::CalculateXz(const Engine::Transform& transform) {
    const glm::vec3 position = transform.Position();
    return position.x + position.z;
}

float LevelIntroAnimation::CalculateDelay(const Engine::Transform& transform,
                                          const Span& xzSpan) const {
    // A board whose objects all share one x + z has no wave to run: everything starts at once.
    const float wave = xzSpan.Delta() > 0.0f
                           ? (CalculateXz(transform) - xzSpan.from) * delayMax / xzSpan.Delta()
                           : 0.0f;
    return std::max(0.0f, wave + delayRandomness.Randomize());
}

void LevelIntroAnimation::AddScaleAnimation(Engine::GameObject& object, float delay) const {
    // Zeroed at once, so that the object is not left standing at full size while its delay runs.
    // Its earlier scale is not read.
    object.transform().SetLocalScale(glm::vec3(0.0f));
    auto* animation = object.AddComponent<Tolvik::Animation::ScaleAnimation>();
    animation->loops = 1;
    animation->curve = scaleCurve;
    animation->delay = delay;
    animation->duration = scaleDuration;
    animation->loopDelay = 0.0f;
    animation->loopLinger = 0.0f;
    animation->linger = 0.0f;
    animation->endAction = Tolvik::Animation::AnimationEndAction::DESTROY_COMPONENT;
    animation->applyToX = animation->applyToY = animation->applyToZ = true;
    animation->relativeValues = false;
    animation->zeroValue = 0.0f;
    animation->oneValue = 1.0f;
}

}  // namespace Game::Levels
