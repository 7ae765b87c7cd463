#pragma once

#include <stdexcept>

#include "board/Direction.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tolvik::Data::Spatial {

// Four weak references to scene objects, one per side. The table owns nothing; an entry whose
// object has been destroyed reads as empty.
class Neighbors {
  public:
    Engine::Ref<Engine::GameObject> north;
    Engine::Ref<Engine::GameObject> west;
    Engine::Ref<Engine::GameObject> east;
    Engine::Ref<Engine::GameObject> south;

    // Empty for a direction that matches none of the four; never throws.
    Engine::Ref<Engine::GameObject> GetForDirectionOrNull(const Direction& direction) const;
    // Throws InvalidDirectionException(direction) for a direction that matches none of the four.
    void SetForDirection(const Direction& direction, Engine::Ref<Engine::GameObject> value);
    static std::invalid_argument InvalidDirectionException(const Direction& direction);
    // The first side, in the order north, west, east, south, holding `value`; nullptr when
    // `value` is empty or destroyed, or stands on no side.
    const Direction* GetDirectionOfOrNull(const Engine::Ref<Engine::GameObject>& value) const;

  private:
    // The field for a direction's step, or nullptr.
    template <class Self>
    static auto FieldFor(Self& self, const Direction& direction) -> decltype(&self.north);
};

}  // namespace Tolvik::Data::Spatial
