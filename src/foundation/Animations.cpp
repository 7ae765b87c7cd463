// The colour, translation and rotation animations, conditional removal and the remove
// animation.
#include <algorithm>
#include <stdexcept>

#include "foundation/ColorAnimation.h"
#include "foundation/DestroyConditionally.h"
#include "foundation/TranslationAnimation.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"

namespace Tolvik::Animation {

// An assigned widget wins over the graphic on this object. The result can be null, so both callers
// test it.
Engine::Graphic* ColorAnimation::Widget() const {
    if (Engine::Graphic* graphic = widget.Get()) {
        return graphic;
    }
    return GetComponent<Engine::Graphic>();
}

void ColorAnimation::SetStartValues() {
    if (const Engine::Graphic* graphic = Widget()) {
        startColor = graphic->color;
    }
}

void ColorAnimation::DoSpecificUpdate(float progress) {
    if (Engine::Graphic* graphic = Widget()) {
        // A straight blend per channel: progress 0 gives startColor and 1 gives endColor. From 0.2
        // to 1.0, progress 0.5 gives 0.6.
        graphic->color = startColor + (endColor - startColor) * progress;
    }
}

Engine::RectTransform* TranslationAnimation::Rectangle() const {
    // An object without a rectangle leaves the field empty, so the search is repeated on the next
    // call.
    if (!optionalRectangle) {
        // Kept once found, as the editor would have filled it in.
        const_cast<TranslationAnimation*>(this)->optionalRectangle =
            GetComponent<Engine::RectTransform>();
    }
    return optionalRectangle.Get();
}

// Reads from the same place DoSpecificUpdate writes to: the anchored position for an object with a
// rectangle, where z is reported as 0, else the local position. The two must keep choosing alike,
// or the animation would start from a value it does not move.
glm::vec3 TranslationAnimation::ReadCurrentValues() const {
    if (const Engine::RectTransform* rect = Rectangle()) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    }
    return transform().LocalPosition();
}

void TranslationAnimation::DoSpecificUpdate(const glm::vec3& value) {
    if (Engine::RectTransform* rect = Rectangle()) {
        rect->anchoredPosition = {value.x, value.y};
    } else {
        transform().SetLocalPosition(value);
    }
}

glm::vec3 RotationAnimation::ReadCurrentValues() const {
    return transform().LocalEulerAngles();
}

// Axes that are not selected keep their start value. With zeroValue 0, oneValue 90 and progress
// 0.5 the value is 45; an axis that started at 30 becomes 75 when values are relative and 45 when
// they are not.
glm::vec3 RotationAnimation::CalculateVectorForProgress(float progress) const {
    glm::vec3 v = startValues;
    const float value = zeroValue + (oneValue - zeroValue) * progress;
    if (applyToX) {
        v.x = value + (relativeValues ? startValues.x : 0.0f);
    }
    if (applyToY) {
        v.y = value + (relativeValues ? startValues.y : 0.0f);
    }
    if (applyToZ) {
        v.z = value + (relativeValues ? startValues.z : 0.0f);
    }
    return v;
}

void RotationAnimation::DoSpecificUpdate(const glm::vec3& value) {
    transform().SetLocalEulerAngles(value);
}

// Checks the setup before anything is shown. Update only starts the animation and leaves the
// removal to it, so an animation with another end action would leave the object in the scene, and
// one already running would not wait for the condition.
void DestroyConditionally::Awake() {
    const auto* animation = GetComponent<LoopableAnimation>();
    if (animation == nullptr || animation->initialState != LoopableAnimation::State::INACTIVE ||
        animation->endAction != AnimationEndAction::DESTROY_GAME_OBJECT) {
        throw std::logic_error("The animation for " + gameObject()->Name() +
                               " should start as inactive and destroy the game object when it "
                               "ends");
    }
    // An object that is unwanted from the start goes at once, without playing the animation.
    if (!ShouldBeDisplayed()) {
        state = State::DESTROYING;
        Destroy(gameObject());
    }
}

// Asks the condition again on each update while the object is displayed. Once it fails, the state
// changes for good, so the animation is started once and a condition that turns true again does
// not bring the object back.
void DestroyConditionally::Update(float) {
    if (state != State::DISPLAYED || ShouldBeDisplayed()) {
        return;
    }
    if (auto* animation = GetComponent<LoopableAnimation>()) {
        animation->Restart(false);
    }
    state = State::DESTROYING;
}

// Only arms the shrinking; Update does the work. A second call during a removal starts a new timer
// from the scale reached so far.
void RemoveAnimation::Remove() {
    timer = curve.CreateTimer();
    // Only x is read and later written to all three axes, so an object scaled unevenly becomes
    // even on the first update.
    startScale = transform().LocalScale().x;
    removing = true;
}

void RemoveAnimation::Update(float dt) {
    if (!removing || !timer) {
        return;
    }
    timer->Update(dt);
    // Clamping keeps a curve that leaves 0..1 from giving a negative scale or one above the start.
    const float p = std::clamp(timer->GetProgress(), 0.0f, 1.0f);
    // With a start scale of 2, progress 0.25 gives 2 - 2 * 0.25 = 1.5, and progress 1 gives 0.
    const float s = startScale + (0.0f - startScale) * p;
    transform().SetLocalScale({s, s, s});
    if (timer->IsDone()) {
        // Cleared before the end action, so later updates do nothing. With an end action other
        // than the two below, the object stays in the scene at its last scale.
        removing = false;
        if (endAction == AnimationEndAction::DESTROY_COMPONENT) {
            Destroy(this);
        } else if (endAction == AnimationEndAction::DESTROY_GAME_OBJECT) {
            Destroy(gameObject());
        }
    }
}

}  // namespace Tolvik::Animation
