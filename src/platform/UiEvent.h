// A list of listeners that a widget calls when something happens to it (a click, a drag).
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Listeners run in the order they were added. A listener may add or clear listeners while
// the event runs; the change counts from the next Invoke.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) {
        if (listener) {
            listeners.push_back(std::move(listener));
        }
    }
    void Clear() { listeners.clear(); }
    std::size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> running = listeners;
        for (const Listener& listener : running) {
            listener(args...);
        }
    }

  private:
    std::vector<Listener> listeners;
};

}  // namespace Engine
