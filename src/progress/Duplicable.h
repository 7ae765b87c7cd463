#pragma once

#include <concepts>
#include <vector>

namespace Tolvik::Data::Core {

// A record whose Copy() shares nothing changeable with its source, so a snapshot
// handed to another thread cannot see later changes of the live record.
template <class T>
concept Duplicable = requires(const T& t) {
    { t.Copy() } -> std::same_as<T>;
};

struct ListExtensions {
    // A new list holding the Copy() of each element, in order.
    template <Duplicable T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        for (const T& element : list) {
            copy.push_back(element.Copy());
        }
        return copy;
    }
};

}  // namespace Tolvik::Data::Core
