#pragma once

#include <vector>

#include "platform/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tolvik::Data::Core {

// A list of scene objects held as editor data; an entry reads empty once its object is gone.
struct GameObjects {
    std::vector<Engine::Ref<Engine::GameObject>> values;
};

}  // namespace Tolvik::Data::Core
