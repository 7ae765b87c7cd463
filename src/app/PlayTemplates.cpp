#include "app/PlayTemplates.h"

#include "app/ParticleBurst.h"
#include "foundation/ScaleAnimation.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"

namespace App::Templates {

using Engine::GameObject;

namespace {

// Sparks thrown up in a narrow cone that fall back.
Burst Sparks(Engine::Color color, int count, float speed) {
    return {color, count, speed, 0.08f, 0.8f, 60.0f, -4.0f, 0.5f};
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

Engine::Template DirectionCueTemplate() {
    return Engine::Template("Direction Cue", [](GameObject& root) {
        // A white arrow on a dark one a little larger: it reads on pale goals and dark tiles.
        const auto arrow = [&root](const char* name, Engine::Color color, float grow, float y) {
            Engine::Material material;
            material.color = color;
            material.unlit = true;
            GameObject& part = *root.CreateChild(name);
            part.transform().SetLocalPosition({0.0f, y, 0.0f});
            part.transform().SetLocalScale(glm::vec3(grow, 1.0f, grow));
            GameObject& shaft = *part.CreateChild("Shaft");
            shaft.transform().SetLocalPosition({0.0f, 0.0f, -0.07f});
            shaft.transform().SetLocalScale({0.09f, 0.014f, 0.16f});
            shaft.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX, material);
            // A cone turned to lie along +z and squashed flat is the arrow's head.
            GameObject& head = *part.CreateChild("Head");
            head.transform().SetLocalPosition({0.0f, 0.0f, 0.08f});
            head.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            head.transform().SetLocalScale({0.26f, 0.16f, 0.014f});
            head.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::CONE, material);
        };
        arrow("Outline", {0.18f, 0.12f, 0.06f, 1.0f}, 1.3f, -0.01f);
        arrow("Arrow", {1.0f, 1.0f, 0.96f, 1.0f}, 1.0f, 0.0f);
    });
}

Engine::Template LevelCompletedParticlesTemplate() {
    const Engine::Template burst =
        BurstTemplate("Level Completed Particles",
                      {{1.0f, 0.8f, 0.2f, 1.0f}, 80, 2.5f, 0.06f, 1.2f, 180.0f, -2.0f, 0.5f});
    return Engine::Template(burst.Name(), [burst](GameObject& root) {
        burst.Build(root);
        // The effect is created at the camera: burst eight units down its line of sight
        // (the rig looks 60 degrees down, heading north-east), all round, like a firework.
        root.GetComponent<Engine::ParticleSystem>()->shapeOffset = glm::vec3(2.83f, -6.93f, 2.83f);
    });
}

Engine::Template UndoParticlesTemplate() {
    return BurstTemplate("Undo Particles",
                         Sparks(Engine::Color(0.85f, 0.9f, 1.0f, 1.0f), 16, 1.5f));
}

}  // namespace App::Templates
