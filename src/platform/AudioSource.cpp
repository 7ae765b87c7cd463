#include "platform/AudioSource.h"

#include <utility>

namespace Engine {

namespace {
AudioSource::Player& CurrentPlayer() {
    static AudioSource::Player player;
    return player;
}
}  // namespace

void AudioSource::SetPlayer(Player player) {
    CurrentPlayer() = std::move(player);
}

void AudioSource::PlayOneShot(const std::string& clip) {
    ++playCount;
    history.push_back(clip);
    if (history.size() > HISTORY_LENGTH) {
        history.pop_front();
    }
    if (!mute && CurrentPlayer()) {
        CurrentPlayer()(clip);
    }
}

}  // namespace Engine
