/*
 * Turns a character on the spot by interpolating its heading in whole-degree end points. The
 * factory first expresses the end heading as the start plus a signed turn, so that Apply can blend
 * linearly without caring about the wrap at a full circle.
 */
#include "moves/RotationLegAnimation.h"

#include <algorithm>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/Turns.h"
#include "platform/Transform.h"

namespace Game::Moves::Animations {

RotationLegAnimation::RotationLegAnimation(Characters::Character& character, int fromRotation,
                                           int toRotation)
    : character(&character), fromRotation(fromRotation), toRotation(toRotation) {}

void RotationLegAnimation::Apply(Slots::Slot&, Slots::Slot&, float progress,
                                 const Assets::SharedAssets&) {
    // The character is held through a Ref and looked up on each call; once it is gone, the leg
    // does nothing.
    Characters::Character* target = character.Get();
    if (target == nullptr) {
        return;
    }
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float angle =
        static_cast<float>(fromRotation) + static_cast<float>(toRotation - fromRotation) * p;
    target->transform().SetRotation(Engine::Transform::EulerToQuaternion({0.0f, angle, 0.0f}));
}

std::unique_ptr<RotationLegAnimation> RotationLegAnimationFactory::Create(
    Characters::Character& character, const Tolvik::Data::Spatial::Direction& fromDirection,
    const Tolvik::Data::Spatial::Direction& toDirection) {
    const int fromRotation = fromDirection.yRotation;
    // From 270 to 0 the shorter turn is 90, giving an end of 360 and a midpoint of 315. Blending
    // straight to 0 would swing back through 135.
    const int toRotation = fromRotation + Tolvik::Data::Spatial::Turns::GetTurnDeltaPreferringRight(
                                              fromRotation, toDirection.yRotation);
    return std::make_unique<RotationLegAnimation>(character, fromRotation, toRotation);
}

}  // namespace Game::Moves::Animations
