#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

enum class ParticleStopAction { NONE = 0, DESTROY = 1 };

// A particle effect kept as data: it emits particles in world space from its
// object's position, into a cone about the object's forward axis, and ages them.
// Its own random generator keeps effects from drawing on the game's random source.
class ParticleSystem : public Component {
  public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        Color color{1.0f};
    };

    // Settings (editor data).
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles emitted at once when playing starts
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor{1.0f};
    float coneAngle = 25.0f;      // degrees from the forward axis
    glm::vec3 shapeOffset{0.0f};  // where particles are born, in the effect's local space
    glm::vec3 gravity{0.0f};
    int maxParticles = 1000;
    // What happens when a non-looping effect has finished and its particles are gone.
    ParticleStopAction stopAction = ParticleStopAction::NONE;

    void Play();
    // Stops emitting; existing particles live out their lifetime unless clear.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    // Playing and within its emission time.
    bool IsEmitting() const;
    // Playing, or paused, or with particles still alive.
    bool IsAlive() const;
    const std::vector<Particle>& Particles() const { return particles; }
    std::size_t ParticleCount() const { return particles.size(); }
    void SetRandomSeed(std::uint64_t seed) { generator.seed(seed); }

    void Awake() override;
    void Update(float dt) override;

  private:
    std::vector<Particle> particles;
    std::mt19937_64 generator{0x5eedu};
    bool playing = false;
    bool paused = false;
    bool played = false;
    float elapsed = 0.0f;
    float emissionCarry = 0.0f;
};

}  // namespace Engine
