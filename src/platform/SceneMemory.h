// Memory for scene objects, components and their life blocks: freed blocks are kept by size and
// handed out again, so that a board built right after the last one was removed reuses its
// memory instead of going through the heap's slow paths, a few thousand times per level start.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/Ref.h"

namespace Engine::Detail {

// Blocks up to this size are kept; larger ones go to the heap at once.
inline constexpr std::size_t SCENE_BLOCK_MAX = 512;

// A block of at least `size` bytes, aligned as operator new aligns. Throws std::bad_alloc.
void* AllocateSceneBlock(std::size_t size);
// Gives back a block from AllocateSceneBlock with the same size. Any thread may free a block;
// each thread keeps what it frees (up to a cap) and returns it all to the heap when it ends.
void FreeSceneBlock(void* block, std::size_t size) noexcept;

// An allocator over the kept blocks, for the shared life blocks of objects and components.
template <class T>
struct SceneAllocator {
    using value_type = T;

    SceneAllocator() = default;
    template <class U>
    SceneAllocator(const SceneAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateSceneBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeSceneBlock(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const SceneAllocator<U>&) const noexcept {
        return true;
    }
};

inline std::shared_ptr<Life> MakeLife() {
    return std::allocate_shared<Life>(SceneAllocator<Life>());
}

}  // namespace Engine::Detail
