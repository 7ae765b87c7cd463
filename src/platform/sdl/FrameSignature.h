// A fingerprint of what a frame shows, so that the window can tell a frame in which something
// moved from one in which only the idle animations played. Two different pictures giving the
// same fingerprint cost one late frame at the idle rate, no more.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Engine::Sdl {

class FrameSignature {
  public:
    void Add(std::uint32_t word) { hash = (hash ^ word) * 0x100000001b3ULL; }
    // Values are taken to 1/4096: rounding noise in a transform that is set again every frame
    // (a world position written back through its parent) must not count as motion.
    void Add(float value) {
        const float bounded = value == value ? std::clamp(value, -1.0e5f, 1.0e5f) : 0.0f;
        Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lrint(bounded * 4096.0f))));
    }
    void Add(const glm::vec4& v) {
        for (int i = 0; i < 4; ++i) {
            Add(v[i]);
        }
    }
    void Add(const glm::mat4& m) {
        for (int c = 0; c < 4; ++c) {
            Add(m[c]);
        }
    }
    void Add(std::string_view text) {
        Add(static_cast<std::uint32_t>(text.size()));
        for (const char c : text) {
            Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
        }
    }

    std::uint64_t Value() const { return hash; }

  private:
    std::uint64_t hash = 0xcbf29ce484222325ULL;
};

}  // namespace Engine::Sdl
