// The kept blocks of scene objects, components and life blocks, one free list per size class
// and thread.
#include "platform/SceneMemory.h"

#include <cstdint>
#include <new>

// Under AddressSanitizer every block goes to the heap and back, so that a use after removal is
// still reported there.
#if defined(__SANITIZE_ADDRESS__)
#define BURROW_SCENE_MEMORY_KEPT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BURROW_SCENE_MEMORY_KEPT 0
#endif
#endif
#ifndef BURROW_SCENE_MEMORY_KEPT
#define BURROW_SCENE_MEMORY_KEPT 1
#endif

namespace Engine::Detail {

#if BURROW_SCENE_MEMORY_KEPT

namespace {

constexpr std::size_t GRANULE = 16;
constexpr std::size_t CLASSES = SCENE_BLOCK_MAX / GRANULE;
// About what the largest boards use of one size; beyond it freed blocks go to the heap.
constexpr std::uint32_t KEPT_PER_CLASS = 4096;

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone (objects freed while statics are destroyed come later);
// plain data, so that it can still be read then.
thread_local bool ended = false;

// Returns every kept block to the heap when its thread ends.
struct Lists {
    FreeBlock* heads[CLASSES] = {};
    std::uint32_t counts[CLASSES] = {};

    Lists() = default;
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
    ~Lists() {
        ended = true;
        for (FreeBlock*& head : heads) {
            while (FreeBlock* block = head) {
                head = block->next;
                ::operator delete(block);
            }
        }
    }
};

thread_local Lists lists;

std::size_t ClassOf(std::size_t size) {
    return (size + GRANULE - 1) / GRANULE - 1;
}

}  // namespace

void* AllocateSceneBlock(std::size_t size) {
    if (size == 0 || size > SCENE_BLOCK_MAX || ended) {
        return ::operator new(size);
    }
    const std::size_t index = ClassOf(size);
    if (FreeBlock* block = lists.heads[index]) {
        lists.heads[index] = block->next;
        --lists.counts[index];
        return block;
    }
    return ::operator new((index + 1) * GRANULE);
}

void FreeSceneBlock(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size == 0 || size > SCENE_BLOCK_MAX || ended) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    if (lists.counts[index] >= KEPT_PER_CLASS) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<FreeBlock*>(block);
    kept->next = lists.heads[index];
    lists.heads[index] = kept;
    ++lists.counts[index];
}

#else

void* AllocateSceneBlock(std::size_t size) {
    return ::operator new(size);
}

void FreeSceneBlock(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#endif

}  // namespace Engine::Detail
