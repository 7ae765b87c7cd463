// The solver's store of packed states: deduplicated, in insertion order, with parent links.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Solver {

// Deduplicating store of packed states of W words, in insertion order, each with the index of the
// state it was reached from. Keys and parent links live in fixed-size chunks (no copying as it
// grows); the hash table is open addressing over 32-bit slots that hold the state's index and a
// few bits of its hash, so that most mismatching probes never touch the key.
template <int W>
class StateSet {
  public:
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
    std::size_t Size() const { return count; }

    // Memory held by the store, table included.
    std::size_t BytesUsed() const {
        return keyChunks.size() * CHUNK * (sizeof(std::uint64_t) * W + sizeof(std::uint32_t)) +
               table.size() * sizeof(std::uint32_t);
    }

    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(table.data() + (hash & (table.size() - 1)));
    }

    // Once the slot is in cache: fetches the key that the slot names, if its hash bits match.
    void PrefetchKey(std::uint64_t hash) const {
        const std::uint32_t slot = table[hash & (table.size() - 1)];
        if (slot != 0 && (slot & ~INDEX_MASK) == Tag(hash)) {
            __builtin_prefetch(KeyAt((slot & INDEX_MASK) - 1));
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

}  // namespace Game::Solver
