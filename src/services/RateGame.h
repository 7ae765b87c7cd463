// The rating link: the game's page in the software centre, and the return from it.
#pragma once

#include <string>

#include "foundation/Callback.h"

namespace Tolvik::Externals {

class RateGame {
  public:
    enum class State { IDLE = 0, CLICKED = 1 };

    // The desktop's software centre shows the page of an AppStream id behind this.
    static constexpr const char* STORE_LINK_PREFIX = "appstream://";

    // Both ids are trimmed of surrounding white space. On the desktop androidId is the
    // AppStream id; iosId is not read.
    RateGame(const std::string& androidId, const std::string& iosId);

    // Opens the game's page; the next resume calls the callback once.
    void Rate(Data::Events::Callback successCallback);
    void PauseChanged(bool paused);

    std::string Link() const { return STORE_LINK_PREFIX + androidId; }
    State GetState() const { return state; }
    const std::string& AndroidId() const { return androidId; }
    const std::string& IosId() const { return iosId; }

  private:
    std::string androidId;
    std::string iosId;
    State state = State::IDLE;
    Data::Events::Callback successCallback;
};

// Leading and trailing white space removed.
std::string Trimmed(const std::string& text);

}  // namespace Tolvik::Externals
