#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace Tolvik::Progress {

// Unbounded thread-safe FIFO. Take() waits while the queue is empty. Each taken
// entry is marked done with TaskDone(), so Join() can wait until everything put
// so far has been handled (not merely taken).
template <class T>
class BlockingQueue {
  public:
    void Put(T entry) {
        {
            std::lock_guard lock(mutex);
            entries.push_back(std::move(entry));
            ++unfinished;
        }
        available.notify_one();
    }

    T Take() {
        std::unique_lock lock(mutex);
        available.wait(lock, [this] { return !entries.empty(); });
        T entry = std::move(entries.front());
        entries.pop_front();
        return entry;
    }

    void TaskDone() {
        bool idle = false;
        {
            std::lock_guard lock(mutex);
            idle = --unfinished == 0;
        }
        if (idle) {
            finished.notify_all();
        }
    }

    void Join() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return unfinished == 0; });
    }

    std::size_t Size() const {
        std::lock_guard lock(mutex);
        return entries.size();
    }

  private:
    mutable std::mutex mutex;
    std::condition_variable available;
    std::condition_variable finished;
    std::deque<T> entries;
    std::size_t unfinished = 0;
};

}  // namespace Tolvik::Progress
