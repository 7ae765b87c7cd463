#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Tolvik::Data::Spatial {

// One of the four grid directions. Exactly four instances exist, reached through NORTH(),
// WEST(), EAST() and SOUTH(); they are neither copied nor moved, so a direction is passed as
// `const Direction&` and held as `const Direction*`, and comparing addresses compares values.
class Direction {
  public:
    const std::int32_t x;
    const std::int32_t z;
    // Heading about the vertical axis of a creature facing this way, in degrees; positive turns
    // clockwise seen from above. WEST is -90, not 270.
    const std::int32_t yRotation;
    // One-letter name used by solution strings.
    const std::string name;

    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;

    static const Direction& NORTH();
    static const Direction& WEST();
    static const Direction& EAST();
    static const Direction& SOUTH();
    // NORTH, WEST, EAST, SOUTH: the search order of Of and ForName and the index order of Random.
    static const std::array<const Direction*, 4>& ALL();

    // Throws std::invalid_argument "Invalid values for Direction: (x, z)" when (x, z) is not a
    // unit step.
    static const Direction& Of(int x, int z);
    // Exact, case-sensitive match; throws std::invalid_argument otherwise.
    static const Direction& ForName(std::string_view name);
    // Uniform over ALL, drawn from the process's random source.
    static const Direction& Random();
    // The axis along which a drag from `from` to `to` moved most, ignoring y. Ties (an exact
    // diagonal, or no movement) go to the north-south axis, so no movement gives SOUTH.
    static const Direction& GetDominantDirection(const glm::vec3& from, const glm::vec3& to);

    glm::vec3 ToVector3() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }
    // The rotation by yRotation degrees about the vertical axis.
    glm::quat ToRotation() const;
    const Direction& Inverse() const { return Of(-x, -z); }
    bool Is(const Direction& other) const { return x == other.x && z == other.z; }

    friend bool operator==(const Direction& a, const Direction& b) { return &a == &b; }

  private:
    Direction(std::int32_t x, std::int32_t z, std::int32_t yRotation, std::string name);
};

}  // namespace Tolvik::Data::Spatial
