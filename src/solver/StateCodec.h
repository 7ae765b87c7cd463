// Packs the positions of a board into fixed-size keys of 64-bit words, and back.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "solver/CompactBoard.h"

namespace Game::Solver {

// Packs a position into a fixed number of 64-bit words: the occupied platform cells in cell order,
// each as (platform index + 1, occupant code), followed by the open-goal bits. Two creatures of the
// same kind are interchangeable, so positions that differ only by which of them is where share a
// key. Unused element slots (creatures that sank or hatched into the goal) stay zero.
class StateCodec {
  public:
    static constexpr int MAX_WORDS = 4;

    explicit StateCodec(const CompactBoard& board);

    int Words() const { return words; }
    int ElementBits() const { return elementBits; }
    int Bits() const { return bits; }
    int Slots() const { return slots; }

    std::uint32_t Element(int cell, Occupant occupant) const {
        return ElementAt(placeByCell[cell], occupant);
    }
    // `place` is the cell's platform index + 1.
    std::uint32_t ElementAt(int place, Occupant occupant) const {
        return (static_cast<std::uint32_t>(place) << codeBits) | codeOf[occupant];
    }
    int ElementCell(std::uint32_t element) const {
        return board.PlatformCells()[(element >> codeBits) - 1];
    }
    Occupant ElementOccupant(std::uint32_t element) const { return occupantOf[element & codeMask]; }

    // An element's place is its cell's platform index + 1, whatever the occupant: element >>
    // CodeBits(). PlacesByCell() maps cells to places (0 for cells without a platform).
    int CodeBits() const { return codeBits; }
    const int* PlacesByCell() const { return placeByCell.data(); }

    // `elements` sorted ascending, at most Slots() of them; `key` has room for W >= Words()
    // words. W is known at compile time, so no write can leave the caller's key.
    template <int W>
    void Encode(const std::uint32_t* elements, int count, std::uint64_t openGoals,
                std::uint64_t* key) const {
        assert(words <= W);
        if constexpr (W == 1) {
            // Everything fits one word: no element crosses a word boundary.
            std::uint64_t k = 0;
            for (int i = 0; i < count; ++i) {
                k |= std::uint64_t{elements[i]} << (i * elementBits);
            }
            if (goalCount > 0) {
                k |= openGoals << (slots * elementBits);
            }
            key[0] = k;
        } else {
            for (int w = 0; w < W; ++w) {
                key[w] = 0;
            }
            int offset = 0;
            for (int i = 0; i < count; ++i, offset += elementBits) {
                Put<W>(key, offset, elementBits, elements[i]);
            }
            if (goalCount > 0) {
                Put<W>(key, slots * elementBits, goalCount, openGoals);
            }
        }
    }
    // For one-word keys: the key of a state whose sorted `elements` (key `parentKey`) change only
    // in that element `mover` becomes `moved` (0: it is gone), with `openGoals`. Shifts the
    // packed elements instead of packing them again.
    std::uint64_t MovedKey(std::uint64_t parentKey, const std::uint32_t* elements, int count,
                           int mover, std::uint32_t moved, std::uint64_t openGoals) const {
        const int eb = elementBits;
        const int goalShift = slots * eb;  // below 64: a one-word key with goals has room
        std::uint64_t packed = parentKey & ((std::uint64_t{1} << goalShift) - 1);
        const std::uint64_t below = (std::uint64_t{1} << (mover * eb)) - 1;
        packed = (packed & below) | ((packed >> ((mover + 1) * eb)) << (mover * eb));
        if (moved != 0) {
            int at = 0;
            for (int i = 0; i < count; ++i) {
                at += (i != mover && elements[i] < moved) ? 1 : 0;
            }
            const std::uint64_t under = (std::uint64_t{1} << (at * eb)) - 1;
            packed =
                (packed & under) | (std::uint64_t{moved} << (at * eb)) | ((packed & ~under) << eb);
        }
        return packed | (openGoals << goalShift);
    }

    // Returns the number of elements written to `elements` (room for Slots()).
    int Decode(const std::uint64_t* key, std::uint32_t* elements, std::uint64_t& openGoals) const;
    // The same for keys of one word, inline.
    int DecodeOneWord(std::uint64_t key, std::uint32_t* elements, std::uint64_t& openGoals) const {
        const std::uint64_t mask = (std::uint64_t{1} << elementBits) - 1;
        int count = 0;
        while (count < slots) {
            const auto element = static_cast<std::uint32_t>((key >> (count * elementBits)) & mask);
            if (element == 0) {
                break;
            }
            elements[count++] = element;
        }
        openGoals = goalCount == 0 ? 0 : key >> (slots * elementBits);
        return count;
    }

    // The elements of a position, sorted.
    std::vector<std::uint32_t> ElementsOf(const Position& position) const;

  private:
    // Ors the low `count` bits of `value` into the key at bit `offset`, within W words.
    template <int W>
    static void Put(std::uint64_t* key, int offset, int count, std::uint64_t value) {
        const int word = offset >> 6;
        const int shift = offset & 63;
        if (word < W) {
            key[word] |= value << shift;
        }
        if (shift > 0 && shift + count > 64 && word + 1 < W) {
            key[word + 1] |= value >> (64 - shift);
        }
    }

    const CompactBoard& board;
    int slots = 0;
    int goalCount = 0;
    int codeBits = 0;
    std::uint32_t codeMask = 0;
    int elementBits = 0;
    int bits = 0;
    int words = 0;
    std::uint32_t codeOf[256] = {};
    std::vector<int> placeByCell;
    Occupant occupantOf[32] = {};
};

}  // namespace Game::Solver
