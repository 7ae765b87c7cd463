// How many samples the window's edges get: chosen by what the driver does well, or forced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Sdl {

// The environment variable that forces a sample count ("0" for plain edges, or 2, 4, 8, 16).
inline constexpr const char* SAMPLES_VARIABLE = "BURROW_SAMPLES";
inline constexpr int GPU_SAMPLES = 4;

// A renderer that rasterises on the processor (Mesa's llvmpipe and softpipe, and the like),
// named as GL_RENDERER names it. Multisampling there multiplies every pixel's work.
bool IsSoftwareRenderer(std::string_view renderer);

// The value of SAMPLES_VARIABLE: nothing when unset or empty; throws std::invalid_argument
// naming the value when it is not one of 0, 1 (no multisampling), 2, 4, 8, 16.
std::optional<int> ParseForcedSamples(const char* value);

// Samples for the scene: the forced count, else none on a software renderer and GPU_SAMPLES
// on a GPU; never more than the driver's maximum.
int ChooseSamples(std::string_view renderer, std::optional<int> forced, int maxSamples);

// A multisampled colour and depth target that the frame is drawn into and then resolved into
// the window's own framebuffer. Needs a current GL context for its whole life.
class MultisampleTarget {
  public:
    explicit MultisampleTarget(int samples);
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the target for drawing, at this size (made again when the size changed).
    void Bind(int width, int height);
    // Resolves the picture into the window's framebuffer and binds that one again.
    void Resolve();
    int Samples() const { return samples; }

  private:
    void Release();

    int samples = 0;
    int width = 0;
    int height = 0;
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
};

}  // namespace Engine::Sdl
