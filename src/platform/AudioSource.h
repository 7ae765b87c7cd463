#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "platform/Component.h"

namespace Engine {

// A sound source on a scene object. One-shot clips overlap; a muted source still
// "plays" them, silently. Clips are named; the backend looks them up and plays them.
// The headless backend plays nothing, and the source keeps a short history of what was
// asked for, so tests and tools can see it.
class AudioSource : public Component {
  public:
    // Called for every audible one-shot; the window backend sets it. Empty: silent.
    using Player = std::function<void(const std::string& clip)>;
    static void SetPlayer(Player player);

    static constexpr std::size_t HISTORY_LENGTH = 64;

    bool mute = false;

    void PlayOneShot(const std::string& clip);

    // The latest clips asked for (muted ones too), oldest first, at most HISTORY_LENGTH.
    const std::deque<std::string>& History() const { return history; }
    std::size_t PlayCount() const { return playCount; }
    void ClearHistory() { history.clear(); }

  private:
    std::deque<std::string> history;
    std::size_t playCount = 0;
};

}  // namespace Engine
