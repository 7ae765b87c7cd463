// An ambient effect of small objects that drift through a box around their object for as long
// as it lives: seeds on the breeze, falling leaves or snow, fireflies, motes over water.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/MeshRenderer.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Tolvik::Particles {

// Every particle is a clone of the template, made on the first frame at a random point of the
// box, so the effect is in full swing at once. A particle moves with the velocity, sways from
// side to side, turns, and may twinkle (its renderers' alpha pulses); one that leaves the box
// comes back in on the opposite side at a new random place. Near the box's top and bottom a
// particle shrinks away, so none pops in or out. The effect has its own random generator,
// seeded by its fields, so it never draws on the game's random source. Fields are editor data.
class DriftingParticles : public Engine::Component {
  public:
    Engine::Template particleTemplate;
    int count = 20;
    // The box, centred on areaCentre in the object's space.
    glm::vec3 areaCentre{0.0f};
    glm::vec3 areaHalfSizeUnits{5.0f, 3.0f, 5.0f};
    glm::vec3 velocityUnitsPerSecond{0.0f, -0.5f, 0.0f};
    // Each particle's own speed is the velocity times a factor within this range.
    float speedVariation = 0.3f;
    float swayUnits = 0.3f;
    float swayHertz = 0.3f;
    float spinDegreesPerSecond = 90.0f;
    // Pulses per second of the alpha (0: steady), down to twinkleMinimumAlpha.
    float twinkleHertz = 0.0f;
    float twinkleMinimumAlpha = 0.2f;
    // One of these tints each particle's renderers (empty: the template's own colours).
    std::vector<Engine::Color> colors;
    std::uint32_t seed = 1;

    void Start() override;
    void Update(float dt) override;

    std::size_t ParticleCount() const { return particles.size(); }

  private:
    struct Particle {
        Engine::Ref<Engine::GameObject> object;
        glm::vec3 scale{1.0f};  // the template's own
        std::vector<std::pair<Engine::Ref<Engine::MeshRenderer>, Engine::Color>> renderers;
        glm::vec3 base{0.0f};  // where it would be without the sway
        glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
        float speed = 1.0f;
        float phase = 0.0f;
        float twinklePhase = 0.0f;
        float spin = 0.0f;
        float alpha = 1.0f;
    };

    float Random(float from, float to);
    void Pose(Particle& particle);

    std::vector<Particle> particles;
    std::mt19937 generator;
    float time = 0.0f;
};

}  // namespace Tolvik::Particles
