#include "app/PlayTemplates.h"

#include "foundation/ScaleAnimation.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"

namespace App::Templates {

using Engine::GameObject;

namespace {

Engine::Template BurstTemplate(const char* name, Engine::Color color, int burstCount, float speed) {
    return Engine::Template(name, [color, burstCount, speed](GameObject& root) {
        auto* particles = root.AddComponent<Engine::ParticleSystem>();
        particles->loop = false;
        particles->duration = 0.5f;
        particles->emissionRate = 0.0f;
        particles->burstCount = burstCount;
        particles->startLifetime = 0.8f;
        particles->startSpeed = speed;
        particles->startSize = 0.08f;
        particles->startColor = color;
        particles->coneAngle = 60.0f;
        particles->gravity = glm::vec3(0.0f, -4.0f, 0.0f);
        particles->stopAction = Engine::ParticleStopAction::DESTROY;
    });
}

}  // namespace

Engine::Template SelectionMarkerTemplate() {
    return Engine::Template("Selection", [](GameObject& root) {
        GameObject& ring = *root.CreateChild("Ring");
        ring.transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, 0.0f));
        ring.transform().SetLocalScale(glm::vec3(0.8f, 0.05f, 0.8f));
        Engine::Material material;
        material.color = Engine::Color(1.0f, 0.95f, 0.55f, 1.0f);
        ring.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::TORUS, material);

        // Waits until the selection is dropped, then shrinks the marker flat and removes it.
        auto* shrink = root.AddComponent<Tolvik::Animation::ScaleAnimation>();
        shrink->initialState = Tolvik::Animation::LoopableAnimation::State::INACTIVE;
        shrink->loops = 1;
        shrink->duration = 0.15f;
        shrink->zeroValue = 1.0f;
        shrink->oneValue = 0.0f;
        shrink->endAction = Tolvik::Animation::AnimationEndAction::DESTROY_GAME_OBJECT;
    });
}

Engine::Template LevelCompletedParticlesTemplate() {
    Engine::Template burst =
        BurstTemplate("Level Completed Particles", Engine::Color(1.0f, 0.8f, 0.2f, 1.0f), 80, 2.5f);
    return Engine::Template(burst.Name(), [burst](GameObject& root) {
        burst.Build(root);
        auto* particles = root.GetComponent<Engine::ParticleSystem>();
        // The effect is created at the camera: burst eight units down its line of sight
        // (the rig looks 60 degrees down, heading north-east), all round, like a firework.
        particles->shapeOffset = glm::vec3(2.83f, -6.93f, 2.83f);
        particles->coneAngle = 180.0f;
        particles->startSize = 0.06f;
        particles->startLifetime = 1.2f;
        particles->gravity = glm::vec3(0.0f, -2.0f, 0.0f);
    });
}

Engine::Template UndoParticlesTemplate() {
    return BurstTemplate("Undo Particles", Engine::Color(0.85f, 0.9f, 1.0f, 1.0f), 16, 1.5f);
}

}  // namespace App::Templates
