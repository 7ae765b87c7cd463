#pragma once

#include "platform/DestroyStrategy.h"

namespace Tolvik::Data::Events {

// SAFE removes at the end of the frame, IMMEDIATE at once.
using DestroyStrategy = Engine::DestroyStrategy;

}  // namespace Tolvik::Data::Events
