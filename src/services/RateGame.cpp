// The rating link and its return signal.
#include "services/RateGame.h"

#include "platform/Services.h"

namespace Tolvik::Externals {

std::string Trimmed(const std::string& text) {
    constexpr const char* SPACE = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    // Empty or all-blank text leaves here, because substr would throw when given npos as its
    // start.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

RateGame::RateGame(const std::string& androidId, const std::string& iosId)
    : androidId(Trimmed(androidId)), iosId(Trimmed(iosId)) {}

void RateGame::Rate(Data::Events::Callback callback) {
    // State and callback are set before the link opens, so a resume arriving during Open already
    // finds them.
    state = State::CLICKED;
    successCallback = std::move(callback);
    Engine::Services::Current().linkOpener->Open(Link());
}

void RateGame::PauseChanged(bool paused) {
    if (paused || state != State::CLICKED) {
        return;
    }
    // Everything is reset before the call, so a callback that starts Rate again keeps its new
    // state and callback.
    Data::Events::Callback callback = std::move(successCallback);
    successCallback = nullptr;
    state = State::IDLE;
    if (callback) {
        callback();
    }
}

}  // namespace Tolvik::Externals
