// A flow particle's life: waiting, flying, gone.
#include "foundation/FlowParticle.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "foundation/FlowSpace.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Tolvik::Particles {

FlowParticle::FlowParticle(
    Engine::Template particleTemplate, Engine::GameObject& parent, const glm::vec3& originPosition,
    Engine::GameObject& destination, float delay,
    std::vector<UI::Core::TransformationDefinition> transformationDefinitions,
    const glm::vec3& originOffset, Timers::ProgressTimer offsetTimer,
    Timers::ProgressTimer mainMovementTimer)
    : particleTemplate(std::move(particleTemplate)),
      parent(&parent),
      originPosition(originPosition),
      destination(&destination),
      transformationDefinitions(std::move(transformationDefinitions)),
      originOffset(originOffset),
      offsetTimer(std::move(offsetTimer)),
      mainMovementTimer(std::move(mainMovementTimer)) {
    // A delay of zero or less skips the waiting state. Either way no object exists yet; the first
    // active update creates it.
    if (delay > 0.0f) {
        delayTimer = Timers::ProgressTimer::Instant(delay, Data::Curves::Core::Curve::LINEAR());
        state = State::WAITING;
    } else {
        state = State::ACTIVE;
    }
}

bool FlowParticle::Update(float time) {
    switch (state) {
        case State::ACTIVE:
            UpdateActive(time);
            break;
        case State::WAITING:
            UpdateWaiting(time);
            break;
        case State::DONE:
            break;
    }
    // Keeps returning true on later calls, which do nothing more.
    return state == State::DONE;
}

void FlowParticle::UpdateWaiting(float time) {
    delayTimer->Update(time);
    if (delayTimer->IsDone()) {
        // The state must change before the nested Update, which would otherwise come back here.
        // Its result can be dropped, since the outer Update reads the state afterwards and reports
        // a particle that finishes within the spill time.
        state = State::ACTIVE;
        // The time by which the delay was overrun flies on, so none is lost.
        Update(delayTimer->GetSpillTime());
    }
}

// The timers advance inside UpdatePosition, so the end is tested after it. They run even when no
// object could be made, so a particle whose parent is gone still reaches DONE.
void FlowParticle::UpdateActive(float time) {
    ConsiderInitializing();
    UpdatePosition(time);
    UpdateAdditionalTransformations(time);
    if (mainMovementTimer.IsDone()) {
        if (Engine::GameObject* object = particle.Get()) {
            Engine::Destroy(object);
        }
        state = State::DONE;
    }
}

void FlowParticle::ConsiderInitializing() {
    if (particle) {
        return;
    }
    Engine::GameObject* holder = parent.Get();
    // Without a parent nothing is created, and the next active update tries again.
    if (holder == nullptr) {
        return;
    }
    Engine::GameObject* object = Engine::Instantiate(particleTemplate, holder);
    object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The object already hangs from its parent here, which PlaceAtFlowPosition needs to tell
    // canvas from scene.
    PlaceAtFlowPosition(*object, originPosition);
    particle = object;
    transformations.clear();
    for (const UI::Core::TransformationDefinition& definition : transformationDefinitions) {
        // Transformations are made for this one object, so they can only be built once it exists.
        transformations.push_back(definition.Instantiate(*object));
    }
}

void FlowParticle::UpdatePosition(float time) {
    // The start itself slides from the origin to origin plus offset while the flight runs. With
    // origin 0, offset 10 fully reached, target 100 and progress 0.25, the particle is at 10 + 90
    // * 0.25 = 32.5.
    const glm::vec3 start = originPosition + originOffset * offsetTimer.UpdateAndGetProgress(time);
    // The clamp holds the particle between start and end even if the timer's progress overshoots.
    const float progress = std::clamp(mainMovementTimer.UpdateAndGetProgress(time), 0.0f, 1.0f);
    Engine::GameObject* object = particle.Get();
    if (object == nullptr) {
        return;
    }
    // The destination is read every frame: a moving target is followed.
    const Engine::GameObject* target = destination.Get();
    // If the destination is gone, the end equals the start, so the particle stays there until its
    // timer runs out.
    const glm::vec3 end = target != nullptr ? FlowPosition(*target, *object) : start;
    PlaceAtFlowPosition(*object, start + (end - start) * progress);
}

void FlowParticle::UpdateAdditionalTransformations(float time) {
    for (UI::Core::Transformation& transformation : transformations) {
        transformation.Update(time);
    }
}

void FlowParticle::EnsureDestroyed() {
    // Only an active particle can have an object to remove: a waiting one has made none, and a
    // done one has already given it up.
    if (state == State::ACTIVE) {
        if (Engine::GameObject* object = particle.Get()) {
            Engine::Destroy(object, Engine::DestroyStrategy::IMMEDIATE);
        }
    }
    state = State::DONE;
}

}  // namespace Tolvik::Particles
