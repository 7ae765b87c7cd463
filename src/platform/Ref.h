#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

namespace Detail {
// Shared between a scene object (or component) and every handle to it; the
// object clears it when it is removed, so handles outlive their target safely.
struct Life {
    bool alive = true;
};
}  // namespace Detail

// Weak handle to a GameObject, a Transform or a Component. Reads as empty once
// the target has been removed from its scene (after the end-of-frame sweep for
// SAFE, at once for IMMEDIATE). Cheap to copy.
//
// Equality between handles is identity of the target (two handles to the same
// target stay equal after it is gone); comparison with nullptr or a raw pointer
// looks at what the handle reads now.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? target->LifeBlock() : nullptr), target(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : life(other.life), target(other.target) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    // Reaching through an empty handle is a programming fault: read it with Get() where an
    // empty one is a state (a creature that fell, a pointer that is hidden).
    T* operator->() const {
        T* got = Get();
        assert(got != nullptr && "dereferenced an empty Engine::Ref");
        return got;
    }
    T& operator*() const {
        T* got = Get();
        assert(got != nullptr && "dereferenced an empty Engine::Ref");
        return *got;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // True while the target exists (same as operator bool).
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        life.reset();
        target = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.life == b.life; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator<(const Ref& a, const Ref& b) { return a.life < b.life; }

    // Identity of the target, stable after it is gone; for hashing.
    const void* Identity() const { return life.get(); }

  private:
    template <class U>
    friend class Ref;
    template <class To, class From>
    friend Ref<To> RefCast(const Ref<From>& from);

    std::shared_ptr<Detail::Life> life;
    T* target = nullptr;
};

template <class T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

// Down- or cross-cast of a handle; empty when the target is gone or not a To.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Identity());
    }
};
