// Transformations, their sets and menu transitions: building, stepping, reversing.
#include "foundation/Transformation.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/Curve.h"
#include "foundation/MenuTransition.h"
#include "foundation/Transformations.h"
#include "platform/GameObject.h"

namespace Tolvik::UI::Core {

// The result holds its own copy of this definition and a fresh timer. Building it does not pose
// the target; that begins with SetStartValues, Update or SetProgress.
Transformation TransformationDefinition::Instantiate(Engine::GameObject& target,
                                                     const std::optional<glm::vec2>& optionalCanvas,
                                                     bool reverse, float reverseDuration) const {
    // Applies to every type, so a rotation or scale with scaledPositions set also needs a canvas,
    // although only POSITION uses it.
    if (scaledPositions && !optionalCanvas) {
        throw std::invalid_argument(
            "Canvas needs to be passed to Transformation when scaled positions are used");
    }
    // The zero size is a mere filler: the canvas is read only for scaled positions, and those have
    // just been shown to have one.
    const glm::vec2 canvas = optionalCanvas.value_or(glm::vec2(0.0f));
    // A reverse duration of 0 or less means that the reversed timer keeps the curve's own length.
    Timers::ProgressTimer timer = !reverse ? curve.CreateTimer()
                                  : reverseDuration > 0.0f
                                      ? curve.CreateReversedTimerWithTotalDuration(reverseDuration)
                                      : curve.CreateReversedTimer();
    return Transformation(target, canvas.x, canvas.y, *this, std::move(timer));
}

Transformation::Transformation(Engine::GameObject& target, float canvasWidth, float canvasHeight,
                               TransformationDefinition definition, Timers::ProgressTimer timer)
    : target(&target),
      canvasWidth(canvasWidth),
      canvasHeight(canvasHeight),
      definition(std::move(definition)),
      timer(std::move(timer)) {}

// The pose is written before done is set, so the update that finishes the timer still puts the
// target at its end value. Later updates return at once and leave the target free for other code
// to move.
void Transformation::Update(float time) {
    if (done) {
        return;
    }
    timer.Update(time);
    SetProgress(timer.GetProgress());
    done = timer.IsDone();
}

// Works on a finished transformation too, as it does not look at done. With zeroValue 1 and
// oneValue 0.5, progress 0.5 gives 0.75, and a curve overshooting to 1.2 gives 0.4.
void Transformation::SetProgress(float progress) {
    const float value =
        definition.zeroValue + (definition.oneValue - definition.zeroValue) * progress;
    switch (definition.type) {
        case TransformationType::POSITION:
            UpdatePosition(value);
            break;
        case TransformationType::ROTATION:
            UpdateRotation(value);
            break;
        case TransformationType::SCALE:
            UpdateScale(value);
            break;
    }
}

// With scaledPositions, -1 on a canvas 800 wide gives -800; otherwise the value is used as it is.
float Transformation::CalculatePositionX(float value) const {
    return definition.scaledPositions ? value * canvasWidth : value;
}

float Transformation::CalculatePositionY(float value) const {
    return definition.scaledPositions ? value * canvasHeight : value;
}

void Transformation::UpdatePosition(float value) {
    // When the reference yields no object only the pose is skipped: Update still advances the
    // timer, so IsDone is reached all the same.
    Engine::GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    // An unflagged x or y is written back as read, so two transformations can each move one axis
    // of the same target.
    const glm::vec3 current = object->transform().LocalPosition();
    object->transform().SetLocalPosition(
        {definition.applyToX ? CalculatePositionX(value) : current.x,
         definition.applyToY ? CalculatePositionY(value) : current.y, 0.0f});
}

void Transformation::UpdateRotation(float value) {
    Engine::GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    // The angles are set as a whole, so the unflagged ones are read first and handed back with the
    // new ones.
    glm::vec3 angles = object->transform().LocalEulerAngles();
    if (definition.applyToX) {
        angles.x = value;
    }
    if (definition.applyToY) {
        angles.y = value;
    }
    if (definition.applyToZ) {
        angles.z = value;
    }
    object->transform().SetLocalEulerAngles(angles);
}

void Transformation::UpdateScale(float value) {
    Engine::GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    // Starts from the current scale, so that transformations on separate axes of one target do not
    // undo each other.
    glm::vec3 scale = object->transform().LocalScale();
    if (definition.applyToX) {
        scale.x = value;
    }
    if (definition.applyToY) {
        scale.y = value;
    }
    if (definition.applyToZ) {
        scale.z = value;
    }
    object->transform().SetLocalScale(scale);
}

// Target, canvas and definition are copied as they are; only the timer is turned round. Clearing
// done is essential: the copy of a finished transformation would otherwise ignore every update.
Transformation Transformation::ReversedInPlace() const {
    Transformation reversed = *this;
    reversed.done = false;
    reversed.timer = timer.ReversedInPlace();
    return reversed;
}

// All members get the same canvas and reverse settings. If one of them throws, the partly built
// set is dropped and the target has not been moved.
Transformations TransformationsDefinition::Instantiate(
    Engine::GameObject& target, const std::optional<glm::vec2>& optionalCanvas, bool reverse,
    float reverseDuration) const {
    Transformations result(target);
    result.transformations.reserve(transformations.size());
    for (const TransformationDefinition& definition : transformations) {
        result.transformations.push_back(
            definition.Instantiate(target, optionalCanvas, reverse, reverseDuration));
    }
    return result;
}

// The members run side by side, so the longest one counts: 0.2 and 0.5 seconds give 0.5. An empty
// list gives 0.
float TransformationsDefinition::TotalDuration() const {
    float total = 0.0f;
    for (const TransformationDefinition& definition : transformations) {
        total = std::max(total, definition.curve.TotalDuration());
    }
    return total;
}

void Transformations::SetStartValues() {
    for (Transformation& t : transformations) {
        t.SetStartValues();
    }
}

// Runs in list order, so where two members write the same component the later one wins for as long
// as it is running.
void Transformations::Update(float time) {
    for (Transformation& t : transformations) {
        t.Update(time);
    }
}

void Transformations::SetProgress(float progress) {
    for (Transformation& t : transformations) {
        t.SetProgress(progress);
    }
}

// An empty set counts as done from the start, as all_of holds for an empty range.
bool Transformations::IsDone() const {
    return std::all_of(transformations.begin(), transformations.end(),
                       [](const Transformation& t) { return t.IsDone(); });
}

// Sets a fixed neutral pose, not the one the target had before the animation. The quaternion takes
// w first, so this is the identity rotation.
void Transformations::RevertToDefaults() {
    if (Engine::GameObject* object = target.Get()) {
        object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// The set is copied first to carry over its target, then its list is rebuilt from the reversed
// members in the same order.
Transformations Transformations::ReversedInPlace() const {
    Transformations reversed = *this;
    reversed.transformations.clear();
    for (const Transformation& t : transformations) {
        reversed.transformations.push_back(t.ReversedInPlace());
    }
    return reversed;
}

MenuTransition MenuTransitionDefinition::Instantiate(const glm::vec2& canvas,
                                                     Engine::GameObject& originMenu,
                                                     Engine::GameObject& destinationMenu,
                                                     bool reversed) const {
    if (!reversed) {
        return MenuTransition(origin.Instantiate(originMenu, canvas, false, 0.0f),
                              destination.Instantiate(destinationMenu, canvas, false, 0.0f));
    }
    // On the way back the roles swap: the menu being left plays the destination's transformations
    // backwards, and the one being entered plays the origin's. Both get the longer duration, so
    // with sides of 0.2 and 0.5 seconds each reversed timer takes 0.5 and they end together.
    const float total = GetTotalDuration();
    return MenuTransition(destination.Instantiate(originMenu, canvas, true, total),
                          origin.Instantiate(destinationMenu, canvas, true, total));
}

float MenuTransitionDefinition::GetTotalDuration() const {
    return std::max(origin.TotalDuration(), destination.TotalDuration());
}

// Spans the longer of the two sides. With no duration on either side there is no timer at all, so
// the caller must handle the empty case.
std::optional<Timers::ProgressTimer> MenuTransitionDefinition::CreateOptionalVeilTimer() const {
    const float total = GetTotalDuration();
    if (total > 0.0f) {
        return Timers::ProgressTimer::Instant(total, Data::Curves::Core::Curve::LINEAR());
    }
    return std::nullopt;
}

// The sides finish independently: one whose timers have run out is not posed again while the other
// goes on.
void MenuTransition::Update(float time) {
    if (!origin.IsDone()) {
        origin.Update(time);
    }
    if (!destination.IsDone()) {
        destination.Update(time);
    }
}

void MenuTransition::RevertBothToDefaults() {
    origin.RevertToDefaults();
    destination.RevertToDefaults();
}

}  // namespace Tolvik::UI::Core
