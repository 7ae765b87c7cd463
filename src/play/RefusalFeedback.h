// The board's answer to a refused swipe: the creature shakes its head, a soft "no" sounds and
// the guided move's pointer pulses once. Presentation only: nothing of the level changes.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/BoardFeedback.h"

namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}

namespace Game::Slots {

class Slot;

// On the level's controlling object; swipe input tells it of every swipe that the driver
// refuses (another move is guided, no moves are left, the level is over).
class RefusalFeedback : public Engine::Component {
  public:
    // The creature's animator gets this trigger, with the shake's figures as float parameters
    // of the names below; the renderer plays the shake as a pose over the creature.
    static constexpr const char* REFUSED_TRIGGER = "refused";
    static constexpr const char* SHAKE_SECONDS_PARAMETER = "refusedShakeSeconds";
    static constexpr const char* SHAKE_DEGREES_PARAMETER = "refusedShakeDegrees";
    static constexpr const char* SHAKE_CYCLES_PARAMETER = "refusedShakeCycles";

    Engine::Ref<Audio::GameFx> fx;
    Engine::Ref<Guidance::Pointers> pointers;
    Assets::BoardFeedback feedback;

    void SwipeRefused(Slot& fromSlot);
};

}  // namespace Game::Slots
