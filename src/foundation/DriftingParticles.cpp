// The drift of ambient particles: made once, moved every frame, wrapped round their box.
#include "foundation/DriftingParticles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"

namespace Tolvik::Particles {

namespace {
// One full turn in radians, used to turn cycles per second into angles.
constexpr float TAU = 6.2831853f;
// The share of the box's size, at each face, over which a particle grows in or shrinks away.
constexpr float FADE_SHARE = 0.15f;
}  // namespace

// Each call advances the component's one generator, so adding, dropping or reordering a draw
// changes the layout that a given seed yields.
float DriftingParticles::Random(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(generator);
}

void DriftingParticles::Start() {
    generator.seed(seed);
    if (!particleTemplate) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Particle particle;
        Engine::GameObject* object = Instantiate(particleTemplate, gameObject());
        particle.object = object;
        particle.scale = object->transform().LocalScale();
        // The pick draws from the generator only when there are colours. One tint is shared by all
        // renderers of the clone.
        const Engine::Color* colour =
            colors.empty() ? nullptr : &colors[generator() % colors.size()];
        for (Engine::MeshRenderer* renderer :
             object->GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (colour != nullptr) {
                renderer->material.color *= *colour;
            }
            // The colour is stored after tinting, so the twinkle in Pose scales from this fixed
            // value and does not compound from frame to frame.
            particle.renderers.emplace_back(renderer, renderer->material.color);
        }
        for (int axis = 0; axis < 3; ++axis) {
            particle.base[axis] = areaCentre[axis] + Random(-1.0f, 1.0f) * areaHalfSizeUnits[axis];
        }
        particle.speed = 1.0f + Random(-speedVariation, speedVariation);
        particle.phase = Random(0.0f, TAU);
        particle.twinklePhase = Random(0.0f, TAU);
        particle.spin = Random(0.0f, 360.0f);
        // The y part is at least 0.2, so the vector cannot have zero length and normalize stays
        // defined.
        particle.spinAxis =
            glm::normalize(glm::vec3(Random(-1, 1), Random(0.2f, 1), Random(-1, 1)));
        particles.push_back(std::move(particle));
        // The local particle has been moved from, so the stored one is posed. Doing it here puts
        // the clone in place before the first Update.
        Pose(particles.back());
    }
}

// Derives the whole pose from base, spin and the shared time without changing them. A particle
// whose object is gone is skipped but stays in the list and in ParticleCount.
void DriftingParticles::Pose(Particle& particle) {
    Engine::GameObject* object = particle.object.Get();
    if (object == nullptr) {
        return;
    }
    const float wave = TAU * swayHertz * time + particle.phase;
    const glm::vec3 sway =
        swayUnits * glm::vec3(std::sin(wave), 0.5f * std::sin(1.3f * wave), std::cos(0.8f * wave));
    object->transform().SetLocalPosition(particle.base + sway);
    object->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(particle.spin), particle.spinAxis));
    float fade = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = 2.0f * areaHalfSizeUnits[axis];
        // A flat axis has no depth to fade over, and dividing by its extent would be a division by
        // zero.
        if (extent <= 0.0f) {
            continue;
        }
        const float low = particle.base[axis] - (areaCentre[axis] - areaHalfSizeUnits[axis]);
        const float high = (areaCentre[axis] + areaHalfSizeUnits[axis]) - particle.base[axis];
        // The nearest face decides. With a half size of 3 the extent is 6 and the fading band 0.9
        // deep, so a base 0.45 from a face gives a scale of 0.5.
        fade = std::min(fade, std::clamp(std::min(low, high) / (FADE_SHARE * extent), 0.0f, 1.0f));
    }
    object->transform().SetLocalScale(particle.scale * fade);
    if (twinkleHertz > 0.0f) {
        const float pulse =
            0.5f + 0.5f * std::sin(TAU * twinkleHertz * time + particle.twinklePhase);
        // With a minimum of 0.2, a pulse of 0, 0.5 or 1 gives an alpha factor of 0.2, 0.6 or 1.
        const float alpha = twinkleMinimumAlpha + (1.0f - twinkleMinimumAlpha) * pulse;
        for (auto& [renderer, colour] : particle.renderers) {
            if (Engine::MeshRenderer* mesh = renderer.Get()) {
                mesh->material.color.a = colour.a * alpha;
            }
        }
    }
}

void DriftingParticles::Update(float dt) {
    time += dt;
    for (Particle& particle : particles) {
        particle.base += velocityUnitsPerSecond * (particle.speed * dt);
        particle.spin =
            std::fmod(particle.spin + spinDegreesPerSecond * particle.speed * dt, 360.0f);
        // Out on one side, in on the other, somewhere new across the other two axes.
        for (int axis = 0; axis < 3; ++axis) {
            const float low = areaCentre[axis] - areaHalfSizeUnits[axis];
            const float high = areaCentre[axis] + areaHalfSizeUnits[axis];
            if (particle.base[axis] >= low && particle.base[axis] <= high) {
                continue;
            }
            // The base lands exactly on the opposite face, where the fade is 0, so the jump does
            // not show. With y from -3 to 3, a particle that sinks below -3 restarts at 3.
            particle.base[axis] = particle.base[axis] < low ? high : low;
            for (int other = 0; other < 3; ++other) {
                if (other != axis) {
                    particle.base[other] =
                        areaCentre[other] + Random(-1.0f, 1.0f) * areaHalfSizeUnits[other];
                }
            }
        }
        Pose(particle);
    }
}

}  // namespace Tolvik::Particles
