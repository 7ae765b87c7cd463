// The solver's store of packed states: deduplicated, in insertion order, with parent links.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "solver/ZeroedArray.h"

namespace Game::Solver {

// Asks the processor to fetch the cache line of `address`. GCC treats __builtin_prefetch as free
// of side effects: a small function that only prefetches counts as pure and its calls are thrown
// away as dead code before they can be inlined, so x86 gets an instruction it cannot remove.
[[gnu::always_inline]] inline void FetchLine(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

// Deduplicating store of packed states of W words, in insertion order, each with the index of the
// state it was reached from. Keys and parent links live in fixed-size chunks (no copying as it
// grows); the hash table is open addressing over 32-bit slots that hold the state's index and a
// few bits of its hash, so that most mismatching probes never touch the key. Every index is known
// (INDEXED is for the one-word store below).
template <int W, bool INDEXED = false>
class StateSet {
  public:
    static constexpr bool INDEXED_STATES = true;
    static constexpr std::uint32_t NO_PARENT = 0xFFFFFFFFU;
    // Index bits of a slot; the rest holds hash bits.
    static constexpr int INDEX_BITS = 28;
    static constexpr std::uint64_t MAX_STATES = (std::uint64_t{1} << INDEX_BITS) - 1;

    StateSet() { table.assign(MIN_TABLE, 0); }

    // Adds the key unless present; answers its index and whether it was added.
    std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key, std::uint32_t parent) {
        return Insert(key, Hash(key), parent);
    }
    // The same with the key's Hash() computed beforehand, so that callers can Prefetch() a batch.
    // Inlined into the search's loop: the call itself would cost as much as the probe.
    [[gnu::always_inline]] std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key,
                                                                 std::uint64_t hash,
                                                                 std::uint32_t parent) {
        if ((count + 1) * 4 > table.size() * 3) {
            Grow();
        }
        const std::uint32_t tag = Tag(hash);
        const std::size_t mask = table.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = table[i];
            if (slot == 0) {
                const auto index = static_cast<std::uint32_t>(count);
                Append(key, parent);
                table[i] = tag | (index + 1);
                return {index, true};
            }
            if ((slot & ~INDEX_MASK) == tag) {
                const std::uint32_t index = (slot & INDEX_MASK) - 1;
                if (std::memcmp(KeyAt(index), key, sizeof(std::uint64_t) * W) == 0) {
                    return {index, false};
                }
            }
        }
    }

    // The index of a stored key, or NO_PARENT when it is not stored.
    std::uint32_t Find(const std::uint64_t* key) const {
        const std::uint64_t hash = Hash(key);
        const std::uint32_t tag = Tag(hash);
        const std::size_t mask = table.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = table[i];
            if (slot == 0) {
                return NO_PARENT;
            }
            if ((slot & ~INDEX_MASK) == tag) {
                const std::uint32_t index = (slot & INDEX_MASK) - 1;
                if (std::memcmp(KeyAt(index), key, sizeof(std::uint64_t) * W) == 0) {
                    return index;
                }
            }
        }
    }

    const std::uint64_t* KeyAt(std::uint32_t index) const {
        return keyChunks[index >> CHUNK_BITS].get() + (index & CHUNK_MASK) * W;
    }
    std::uint32_t ParentOf(std::uint32_t index) const {
        return parentChunks[index >> CHUNK_BITS][index & CHUNK_MASK];
    }
    // Calls f(key) for every stored key, in no particular order.
    template <class F>
    void ForEachKey(F&& f) const {
        for (std::size_t index = 0; index < count; ++index) {
            f(KeyAt(static_cast<std::uint32_t>(index)));
        }
    }
    std::size_t Size() const { return count; }

    // Memory held by the store, table included.
    std::size_t BytesUsed() const {
        return keyChunks.size() * CHUNK * (sizeof(std::uint64_t) * W + sizeof(std::uint32_t)) +
               table.size() * sizeof(std::uint32_t);
    }

    void Prefetch(std::uint64_t hash) const {
        FetchLine(table.data() + (hash & (table.size() - 1)));
    }
    // The keys are read in insertion order from their chunks: nothing to fetch ahead.
    void PrefetchState(std::size_t /*index*/) const {}

    // Once the slot is in cache: fetches the key that the slot names, if its hash bits match.
    void PrefetchKey(std::uint64_t hash) const {
        const std::uint32_t slot = table[hash & (table.size() - 1)];
        if (slot != 0 && (slot & ~INDEX_MASK) == Tag(hash)) {
            FetchLine(KeyAt((slot & INDEX_MASK) - 1));
        }
    }

    static std::uint64_t Hash(const std::uint64_t* key) {
        std::uint64_t h = key[0];
        for (int w = 1; w < W; ++w) {
            h = (h ^ Mix(key[w])) * 0x9E3779B97F4A7C15ULL;
        }
        return Mix(h);
    }

  private:
    static constexpr int CHUNK_BITS = 14;
    static constexpr std::size_t CHUNK = std::size_t{1} << CHUNK_BITS;
    static constexpr std::size_t CHUNK_MASK = CHUNK - 1;
    static constexpr std::uint32_t INDEX_MASK = (std::uint32_t{1} << INDEX_BITS) - 1;
    static constexpr std::size_t MIN_TABLE = 1024;

    static std::uint64_t Mix(std::uint64_t h) {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }
    // The hash's top bits, placed above the index; the table position uses the low bits.
    static std::uint32_t Tag(std::uint64_t hash) {
        return static_cast<std::uint32_t>(hash >> (64 - (32 - INDEX_BITS))) << INDEX_BITS;
    }

    void Append(const std::uint64_t* key, std::uint32_t parent) {
        if ((count & CHUNK_MASK) == 0) {
            keyChunks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(CHUNK * W));
            parentChunks.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(CHUNK));
        }
        std::memcpy(keyChunks.back().get() + (count & CHUNK_MASK) * W, key,
                    sizeof(std::uint64_t) * W);
        parentChunks.back()[count & CHUNK_MASK] = parent;
        ++count;
    }

    [[gnu::noinline]] void Grow() {
        std::vector<std::uint32_t> next(table.size() * 2, 0);
        const std::size_t mask = next.size() - 1;
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint64_t hash = Hash(KeyAt(static_cast<std::uint32_t>(index)));
            std::size_t i = hash & mask;
            while (next[i] != 0) {
                i = (i + 1) & mask;
            }
            next[i] = Tag(hash) | static_cast<std::uint32_t>(index + 1);
        }
        table.swap(next);
    }

    std::vector<std::unique_ptr<std::uint64_t[]>> keyChunks;
    std::vector<std::unique_ptr<std::uint32_t[]>> parentChunks;
    std::vector<std::uint32_t> table;
    std::size_t count = 0;
};

// The store for keys of one word: the hash table's 8-byte slots hold the keys themselves, so a
// probe that meets a stored key answers at once, without a second read from memory for the key
// that a slot names. Insertion order is kept as the table position of each state, beside its
// parent link; a growth moves the keys and rewrites those positions. Keys are never 0: a stored
// state has a creature or an open goal. INDEXED keeps the index of the state in each slot as
// well, for callers that ask which state a key is (Find, and the index of a key already stored).
template <bool INDEXED>
class StateSet<1, INDEXED> {
  public:
    static constexpr bool INDEXED_STATES = INDEXED;
    static constexpr std::uint32_t NO_PARENT = 0xFFFFFFFFU;
    static constexpr std::uint64_t MAX_STATES = (std::uint64_t{1} << 28) - 1;

    StateSet() : table(MIN_TABLE) {
        if constexpr (INDEXED) {
            slotIndex = ZeroedArray<std::uint32_t>(MIN_TABLE);
        }
    }

    // Adds the key unless present; answers its index (NO_PARENT for a key already stored, unless
    // INDEXED) and whether it was added.
    std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key, std::uint32_t parent) {
        return Insert(key, Hash(key), parent);
    }
    [[gnu::always_inline]] std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key,
                                                                 std::uint64_t hash,
                                                                 std::uint32_t parent) {
        const std::uint64_t k = *key;
        const std::size_t mask = table.Size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = table[i];
            if (slot == k) {
                if constexpr (INDEXED) {
                    return {slotIndex[i], false};
                } else {
                    return {NO_PARENT, false};
                }
            }
            if (slot == 0) {
                const auto index = static_cast<std::uint32_t>(count);
                table[i] = k;
                if constexpr (INDEXED) {
                    slotIndex[i] = index;
                }
                Append(static_cast<std::uint32_t>(i), parent);
                if ((count + 1) * 4 > table.Size() * 3) {
                    Grow();
                }
                return {index, true};
            }
        }
    }

    // The index of a stored key, or NO_PARENT when it is not stored. Needs INDEXED.
    std::uint32_t Find(const std::uint64_t* key) const {
        static_assert(INDEXED, "Find needs the indices of the slots");
        const std::size_t mask = table.Size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            if (table[i] == *key) {
                return slotIndex[i];
            }
            if (table[i] == 0) {
                return NO_PARENT;
            }
        }
    }

    // Valid until the next Insert.
    const std::uint64_t* KeyAt(std::uint32_t index) const {
        return &table[StateAt(index).position];
    }
    std::uint32_t ParentOf(std::uint32_t index) const { return StateAt(index).parent; }
    // Calls f(key) for every stored key, in table order: one pass through memory.
    template <class F>
    void ForEachKey(F&& f) const {
        for (std::size_t i = 0; i < table.Size(); ++i) {
            if (table[i] != 0) {
                f(&table[i]);
            }
        }
    }
    std::size_t Size() const { return count; }

    std::size_t BytesUsed() const {
        return chunks.size() * CHUNK * sizeof(Stored) + table.Size() * sizeof(std::uint64_t) +
               slotIndex.Size() * sizeof(std::uint32_t);
    }

    // The slot's cache line and the next one: a probe that runs on from the slot crosses into
    // it often enough that fetching it too pays (about a tenth faster at 10 M states).
    void Prefetch(std::uint64_t hash) const {
        const std::size_t mask = table.Size() - 1;
        const std::size_t i = hash & mask;
        FetchLine(table.Data() + i);
        FetchLine(table.Data() + ((i + 8) & mask));
        if constexpr (INDEXED) {
            FetchLine(slotIndex.Data() + i);
        }
    }
    // The slot is the key: nothing more to fetch before an insert.
    void PrefetchKey(std::uint64_t /*hash*/) const {}
    // Fetches the key of a state that is about to be expanded.
    void PrefetchState(std::size_t index) const {
        if (index < count) {
            FetchLine(table.Data() + StateAt(static_cast<std::uint32_t>(index)).position);
        }
    }

    static std::uint64_t Hash(const std::uint64_t* key) {
        std::uint64_t h = key[0];
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }

  private:
    struct Stored {
        std::uint32_t position;  // of the key in the table
        std::uint32_t parent;
    };
    static constexpr int CHUNK_BITS = 14;
    static constexpr std::size_t CHUNK = std::size_t{1} << CHUNK_BITS;
    static constexpr std::size_t CHUNK_MASK = CHUNK - 1;
    static constexpr std::size_t MIN_TABLE = 1024;

    const Stored& StateAt(std::uint32_t index) const {
        return chunks[index >> CHUNK_BITS][index & CHUNK_MASK];
    }
    Stored& StateAt(std::uint32_t index) { return chunks[index >> CHUNK_BITS][index & CHUNK_MASK]; }

    void Append(std::uint32_t position, std::uint32_t parent) {
        if ((count & CHUNK_MASK) == 0) {
            chunks.push_back(std::make_unique_for_overwrite<Stored[]>(CHUNK));
        }
        chunks.back()[count & CHUNK_MASK] = {position, parent};
        ++count;
    }

    // Moves every key to a table twice the size, in insertion order. The keys are read and
    // their new slots written far apart in memory, so both are fetched some states ahead.
    [[gnu::noinline]] void Grow() {
        ZeroedArray<std::uint64_t> next(table.Size() * 2);
        ZeroedArray<std::uint32_t> nextIndex;
        if constexpr (INDEXED) {
            nextIndex = ZeroedArray<std::uint32_t>(next.Size());
        }
        const std::size_t mask = next.Size() - 1;
        constexpr std::size_t AHEAD = 16;
        std::uint64_t keys[AHEAD];
        std::uint64_t hashes[AHEAD];
        auto fetch = [&](std::size_t index) {
            if (index < count) {
                FetchLine(table.Data() + StateAt(static_cast<std::uint32_t>(index)).position);
            }
        };
        auto prepare = [&](std::size_t index) {
            if (index < count) {
                const std::uint64_t key =
                    table[StateAt(static_cast<std::uint32_t>(index)).position];
                keys[index % AHEAD] = key;
                hashes[index % AHEAD] = Hash(&key);
                FetchLine(next.Data() + (hashes[index % AHEAD] & mask));
            }
        };
        for (std::size_t index = 0; index < AHEAD; ++index) {
            fetch(index);
            fetch(index + AHEAD);
            prepare(index);
        }
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint64_t key = keys[index % AHEAD];
            std::size_t i = hashes[index % AHEAD] & mask;
            fetch(index + 2 * AHEAD);
            prepare(index + AHEAD);  // reuses this state's place in the ring: read it first
            while (next[i] != 0) {
                i = (i + 1) & mask;
            }
            next[i] = key;
            if constexpr (INDEXED) {
                nextIndex[i] = static_cast<std::uint32_t>(index);
            }
            StateAt(static_cast<std::uint32_t>(index)).position = static_cast<std::uint32_t>(i);
        }
        table = std::move(next);
        slotIndex = std::move(nextIndex);
    }

    std::vector<std::unique_ptr<Stored[]>> chunks;
    ZeroedArray<std::uint64_t> table;
    ZeroedArray<std::uint32_t> slotIndex;  // INDEXED only
    std::size_t count = 0;
};

}  // namespace Game::Solver
