// A fixed-size array of zeroed trivial values for the solver's large tables: big ones are mapped
// straight from the system, already zero and on huge pages where the system offers them, because
// random probes into a table of many megabytes otherwise miss the address translation cache as
// often as the data cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Game::Solver {

template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t count) : count(count) {
        const std::size_t bytes = count * sizeof(T);
#if defined(__linux__)
        if (bytes >= HUGE_PAGE) {
            mapped = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
            // Twice the alignment, so that the array can start on a huge page boundary.
            void* region = mmap(nullptr, mapped + HUGE_PAGE, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (region == MAP_FAILED) {
                throw std::bad_alloc();
            }
            auto* raw = static_cast<char*>(region);
            const auto address = reinterpret_cast<std::uintptr_t>(raw);
            char* aligned = raw + ((HUGE_PAGE - address % HUGE_PAGE) % HUGE_PAGE);
            // Give back the unaligned head and the unused tail.
            if (aligned > raw) {
                munmap(raw, static_cast<std::size_t>(aligned - raw));
            }
            const std::size_t tail =
                static_cast<std::size_t>(raw + mapped + HUGE_PAGE - (aligned + mapped));
            if (tail > 0) {
                munmap(aligned + mapped, tail);
            }
            madvise(aligned, mapped, MADV_HUGEPAGE);
            data = reinterpret_cast<T*>(aligned);
            return;
        }
#endif
        data = static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)));
        if (data == nullptr) {
            throw std::bad_alloc();
        }
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;
    ZeroedArray(ZeroedArray&& other) noexcept {
        Swap(other);
    }
    ZeroedArray& operator=(ZeroedArray&& other) noexcept {
        ZeroedArray gone(std::move(other));
        Swap(gone);
        return *this;
    }
    ~ZeroedArray() {
        Release();
    }

    T& operator[](std::size_t i) {
        return data[i];
    }
    const T& operator[](std::size_t i) const {
        return data[i];
    }
    T* Data() {
        return data;
    }
    const T* Data() const {
        return data;
    }
    std::size_t Size() const {
        return count;
    }

  private:
    static constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

    void Swap(ZeroedArray& other) noexcept {
        std::swap(data, other.data);
        std::swap(count, other.count);
        std::swap(mapped, other.mapped);
    }
    void Release() {
        if (data == nullptr) {
            return;
        }
#if defined(__linux__)
        if (mapped > 0) {
            munmap(data, mapped);
            data = nullptr;
            return;
        }
#endif
        std::free(data);
        data = nullptr;
    }

    T* data = nullptr;
    std::size_t count = 0;
    std::size_t mapped = 0;  // bytes mapped from the system, 0 for a heap allocation
};

}  // namespace Game::Solver
