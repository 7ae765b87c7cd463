/*
 * Works out once per board how few bits a state needs, and unpacks keys by that layout. The
 * constructor numbers the occupants that can occur and the platform cells, then derives the
 * element width and word count from both. Encoding and decoding read these same fields, so a key
 * has meaning only for a codec built from the same board.
 */
#include "solver/StateCodec.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace Game::Solver {

namespace {

// Bits to tell apart the values 0 to values - 1: 4 values need 2, 5 need 3, and a single value
// needs none.
int BitsFor(std::uint32_t values) {
    return values <= 1 ? 0 : std::bit_width(values - 1);
}

// Reads a field that may straddle two words: 10 bits at offset 60 take 4 from the first and 6 from
// the next. The early return for a zero count matters, as the offset may then lie just past the
// key's last word.
std::uint64_t GetBits(const std::uint64_t* key, int offset, int count) {
    if (count == 0) {
        return 0;
    }
    const int word = offset >> 6;
    const int shift = offset & 63;
    std::uint64_t value = key[word] >> shift;
    if (shift + count > 64) {
        value |= key[word + 1] << (64 - shift);
    }
    // Shifting a 64-bit value by 64 is undefined, so a full word skips the mask.
    return count == 64 ? value : value & ((std::uint64_t{1} << count) - 1);
}

}  // namespace

StateCodec::StateCodec(const CompactBoard& compactBoard) : board(compactBoard) {
    // Occupants that can ever appear: the characters placed, the eggs and what hatches from them.
    bool possible[256] = {};
    for (Occupant o : board.InitialPosition().cells) {
        if (o == EMPTY) {
            continue;
        }
        possible[o] = true;
        if (IsEgg(o)) {
            possible[CharacterOccupant(TypeOf(o))] = true;
        }
    }
    std::uint32_t codes = 0;
    for (int o = 1; o < 256; ++o) {
        if (possible[o]) {
            codeOf[o] = codes;
            occupantOf[codes] = static_cast<Occupant>(o);
            ++codes;
        }
    }
    placeByCell.assign(board.InitialPosition().cells.size(), 0);
    for (int cell : board.PlatformCells()) {
        // Places start at 1, so no element on a platform is zero, even with occupant code 0.
        placeByCell[cell] = board.PlatformIndex(cell) + 1;
    }
    slots = board.PieceCount();
    goalCount = board.GoalCount();
    codeBits = BitsFor(codes);
    codeMask = (std::uint32_t{1} << codeBits) - 1;
    // With 12 platforms and 3 codes, an element takes 4 + 2 = 6 bits; 4 slots and 2 goals then
    // make 26 bits, one word.
    elementBits = BitsFor(static_cast<std::uint32_t>(board.PlatformCells().size()) + 1) + codeBits;
    bits = slots * elementBits + board.GoalCount();
    words = bits == 0 ? 1 : (bits + 63) / 64;
    if (words > MAX_WORDS) {
        throw std::invalid_argument("Level too large for the solver, bits per state: " +
                                    std::to_string(bits));
    }
}

int StateCodec::Decode(const std::uint64_t* key, std::uint32_t* elements,
                       std::uint64_t& openGoals) const {
    int count = 0;
    while (count < slots) {
        const auto element =
            static_cast<std::uint32_t>(GetBits(key, count * elementBits, elementBits));
        // Elements are packed from the first slot without gaps, so a zero ends the list.
        if (element == 0) {
            break;
        }
        elements[count++] = element;
    }
    openGoals = GetBits(key, slots * elementBits, board.GoalCount());
    return count;
}

// The place fills the high bits of an element, so walking the platform cells in index order yields
// them already sorted, as Encode requires.
std::vector<std::uint32_t> StateCodec::ElementsOf(const Position& position) const {
    std::vector<std::uint32_t> elements;
    for (int cell : board.PlatformCells()) {
        if (position.cells[cell] != EMPTY) {
            elements.push_back(Element(cell, position.cells[cell]));
        }
    }
    return elements;
}

}  // namespace Game::Solver
