// Where the board's cells lie on screen, under the camera's view.
#include "play/ScreenDirections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "board/Slot.h"
#include "platform/Camera.h"

namespace Game::Slots {

using Tolvik::Data::Spatial::Direction;

namespace {

// Two neighbours this close in angle to the arrow (degrees) are a tie: a board seen along its
// diagonal puts every arrow half-way between two of them, give or take the perspective.
constexpr float TIE_DEGREES = 15.0f;
// Cells drawn within this share of a cell's drawn length of each other's height form a row.
constexpr float ROW_SHARE = 0.2f;
// Being off the arrow's line costs this much more than being far along it, and a creature
// more than 60 degrees off it is not that way at all.
constexpr float ACROSS_WEIGHT = 2.0f;
constexpr float MAX_ACROSS_PER_ALONG = 1.7320508f;

glm::vec2 OnScreen(const Engine::Camera& camera, const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Signed angle from a to b in degrees, anticlockwise positive, in (-180, 180].
float SignedAngle(const glm::vec2& a, const glm::vec2& b) {
    const float cross = a.x * b.y - a.y * b.x;
    const float dot = a.x * b.x + a.y * b.y;
    return glm::degrees(std::atan2(cross, dot));
}

glm::vec3 CentreOf(const Slot& slot) {
    return {static_cast<float>(slot.x), 0.0f, static_cast<float>(slot.z)};
}

}  // namespace

glm::vec2 ArrowVector(ScreenArrow arrow) {
    switch (arrow) {
        case ScreenArrow::UP:
            return {0.0f, 1.0f};
        case ScreenArrow::DOWN:
            return {0.0f, -1.0f};
        case ScreenArrow::LEFT:
            return {-1.0f, 0.0f};
        case ScreenArrow::RIGHT:
            return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

const Direction& DirectionForArrow(const Engine::Camera& camera, const glm::vec3& cellCentre,
                                   ScreenArrow arrow) {
    const glm::vec2 way = ArrowVector(arrow);
    const glm::vec2 from = OnScreen(camera, cellCentre);
    const std::array<const Direction*, 4> all = {&Direction::NORTH(), &Direction::WEST(),
                                                 &Direction::EAST(), &Direction::SOUTH()};
    std::array<float, 4> angles{};
    std::array<bool, 4> seen{};
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const glm::vec2 drawn = OnScreen(camera, cellCentre + all[i]->ToVector3()) - from;
        seen[i] = glm::length(drawn) > 0.0f;  // seen edge-on, it is no way to go
        if (seen[i]) {
            angles[i] = SignedAngle(way, drawn);
            nearest = std::min(nearest, std::abs(angles[i]));
        }
    }
    const Direction* best = nullptr;
    float bestAngle = 0.0f;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (seen[i] && std::abs(angles[i]) < nearest + TIE_DEGREES &&
            (best == nullptr || angles[i] > bestAngle)) {
            best = all[i];
            bestAngle = angles[i];
        }
    }
    return best != nullptr ? *best : Direction::NORTH();
}

std::vector<Slot*> ReadingOrder(const Engine::Camera& camera, const std::vector<Slot*>& slots) {
    struct Drawn {
        Slot* slot;
        glm::vec2 at;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(slots.size());
    float cellLength = 0.0f;
    for (Slot* slot : slots) {
        const glm::vec3 centre = CentreOf(*slot);
        const glm::vec2 at = OnScreen(camera, centre);
        drawn.push_back({slot, at});
        cellLength = std::max(
            cellLength, glm::length(OnScreen(camera, centre + Direction::EAST().ToVector3()) - at));
    }
    // From the top; ties by board position so the order never depends on the input's.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.at.y > b.at.y; });
    const float rowTolerance = ROW_SHARE * cellLength;
    std::vector<Slot*> order;
    order.reserve(drawn.size());
    for (std::size_t rowStart = 0; rowStart < drawn.size();) {
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < drawn.size() && drawn[rowStart].at.y - drawn[rowEnd].at.y <= rowTolerance) {
            ++rowEnd;
        }
        std::stable_sort(drawn.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         drawn.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const Drawn& a, const Drawn& b) { return a.at.x < b.at.x; });
        for (std::size_t i = rowStart; i < rowEnd; ++i) {
            order.push_back(drawn[i].slot);
        }
        rowStart = rowEnd;
    }
    return order;
}

Slot* NextOnScreen(const Engine::Camera& camera, const Slot& from,
                   const std::vector<Slot*>& candidates, ScreenArrow arrow) {
    const glm::vec2 way = ArrowVector(arrow);
    const glm::vec2 start = OnScreen(camera, CentreOf(from));
    Slot* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Slot* candidate : candidates) {
        if (candidate == &from) {
            continue;
        }
        const glm::vec2 offset = OnScreen(camera, CentreOf(*candidate)) - start;
        const float along = glm::dot(offset, way);
        if (along <= 0.0f) {
            continue;
        }
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        if (across > MAX_ACROSS_PER_ALONG * along) {
            continue;
        }
        const float cost = along + ACROSS_WEIGHT * across;
        if (cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace Game::Slots
