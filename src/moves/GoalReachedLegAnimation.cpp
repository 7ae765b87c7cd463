/*
 * Animates a goal being reached: the tile of the starting slot turns over while the character,
 * hung under it, is scaled by a second curve. The first Apply does the one-time work of
 * reparenting, storing the tile's rotation and spawning particles; later calls set the pose from
 * progress alone.
 */
#include "moves/GoalReachedLegAnimation.h"

#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "platform/Scene.h"

namespace Game::Moves::Animations {

GoalReachedLegAnimation::GoalReachedLegAnimation(Characters::Character& character,
                                                 const Tolvik::Data::Spatial::Direction& direction,
                                                 EditorCurve tileRotationCurve,
                                                 EditorCurve characterScaleCurve)
    : character(&character),
      direction(&direction),
      tileRotationCurve(std::move(tileRotationCurve)),
      characterScaleCurve(std::move(characterScaleCurve)) {}

void GoalReachedLegAnimation::Apply(Slots::Slot& from, Slots::Slot&, float progress,
                                    const Assets::SharedAssets& a) {
    Engine::GameObject* tile = from.GetThePlatform();
    Characters::Character* target = character.Get();
    // Without a tile nothing happens at all, so the character is not scaled either and started
    // stays false.
    if (tile == nullptr) {
        return;
    }
    if (!started) {
        if (target != nullptr) {
            // The creature rides the tile as it tips over.
            target->gameObject()->SetParent(tile, true);
        }
        // Stored before the first turn, as the pose of later frames is built from it. The
        // character is not unhooked from the tile here; undoing the move gives it its old parent
        // back.
        startRotation = tile->transform().Rotation();
        if (a.goalReachedParticles) {
            from.GetScene().Instantiate(a.goalReachedParticles, nullptr, from.CopyPosition(),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        started = true;
    }
    // Reset first so the turn never accumulates over frames.
    const float c = tileRotationCurve.Evaluate(progress);
    tile->transform().SetRotation(startRotation);
    // For a direction of x 1, z 0 and c at 0.5 the turn is -90 degrees about z; at c 1 it is -180,
    // tile upside down. World space keeps the axes fixed however the tile itself is rotated.
    tile->transform().Rotate(glm::vec3(180.0f * static_cast<float>(direction->z) * c, 0.0f,
                                       -180.0f * static_cast<float>(direction->x) * c),
                             Engine::Space::WORLD);
    if (target != nullptr) {
        target->transform().SetLocalScale(glm::vec3(characterScaleCurve.Evaluate(progress)));
    }
}

}  // namespace Game::Moves::Animations
