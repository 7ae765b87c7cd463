/*
 * Creates the four grid directions and finds them by step, name, chance or drag. Each accessor
 * builds its instance on first use and returns that same object from then on, so the references
 * handed out here can be kept and compared by address.
 */
#include "board/Direction.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/constants.hpp>

#include "platform/Excerpt.h"
#include "platform/Services.h"

namespace Tolvik::Data::Spatial {

Direction::Direction(std::int32_t x, std::int32_t z, std::int32_t yRotation, std::string name)
    : x(x), z(z), yRotation(yRotation), name(std::move(name)) {
    // Each axis is checked alone, so (0, 0) or (1, 1) would pass; that only unit steps exist rests
    // on the four calls below.
    if (x < -1 || x > 1) {
        throw std::invalid_argument("Invalid x: " + std::to_string(x));
    }
    if (z < -1 || z > 1) {
        throw std::invalid_argument("Invalid z: " + std::to_string(z));
    }
}

const Direction& Direction::NORTH() {
    static const Direction instance(0, 1, 0, "N");
    return instance;
}

const Direction& Direction::WEST() {
    static const Direction instance(-1, 0, -90, "W");
    return instance;
}

const Direction& Direction::EAST() {
    static const Direction instance(1, 0, 90, "E");
    return instance;
}

const Direction& Direction::SOUTH() {
    static const Direction instance(0, -1, 180, "S");
    return instance;
}

const std::array<const Direction*, 4>& Direction::ALL() {
    static const std::array<const Direction*, 4> all{&NORTH(), &WEST(), &EAST(), &SOUTH()};
    return all;
}

const Direction& Direction::Of(int x, int z) {
    for (const Direction* direction : ALL()) {
        if (direction->x == x && direction->z == z) {
            return *direction;
        }
    }
    throw std::invalid_argument("Invalid values for Direction: (" + std::to_string(x) + ", " +
                                std::to_string(z) + ")");
}

const Direction& Direction::ForName(std::string_view name) {
    for (const Direction* direction : ALL()) {
        if (direction->name == name) {
            return *direction;
        }
    }
    throw std::invalid_argument("Couldn't find Direction with name: " + Engine::Excerpt(name));
}

const Direction& Direction::Random() {
    // The number indexes ALL directly, so it has to lie from 0 to 3.
    return *ALL()[static_cast<std::size_t>(Engine::Services::Current().random->Range(0, 4))];
}

const Direction& Direction::GetDominantDirection(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // From (0, 0, 0) to (2, 0, -3), 2 is not above 3, so z decides and the negative dz gives
    // SOUTH.
    if (std::fabs(dx) > std::fabs(dz)) {
        return dx > 0 ? EAST() : WEST();
    }
    return dz > 0 ? NORTH() : SOUTH();
}

// For WEST, -90 degrees turns the north vector (0, 0, 1) into (-1, 0, 0), the same as its
// ToVector3.
glm::quat Direction::ToRotation() const {
    // With x east, z north and y up, a positive angle about y turns north towards east.
    return glm::angleAxis(glm::radians(static_cast<float>(yRotation)), glm::vec3(0, 1, 0));
}

}  // namespace Tolvik::Data::Spatial
