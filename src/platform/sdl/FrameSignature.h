// A fingerprint of what a frame shows, so that the window can tell a frame in which something
// moved from one in which only the idle animations played. Two different pictures giving the
// same fingerprint cost one late frame at the idle rate, no more.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Engine::Sdl {

class FrameSignature {
  public:
    void Add(std::uint32_t word) { hash = (hash ^ word) * 0x100000001b3ULL; }
    void Add(float value) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        Add(word);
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
