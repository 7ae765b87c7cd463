// The search's child generation (its quick walks and flights, its keys made by moving one
// element) against CompactBoard::Plan, the packed positions it leads to and the level's end,
// swipe by swipe, on positions reached from random boards of every kind.
#include "solver/ChildGenerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "solver/AsciiLevel.h"
#include "solver/LevelGenerator.h"
#include "solver/SeededRandom.h"

namespace Game::Solver {
namespace {

// One swipe and what it leads to, in a form both sides can produce. A swipe that ends the level
// has an empty key, so only its cell, heading and end are compared.
struct Child {
    int cell;
    int heading;
    SwipeEnd end;
    std::vector<std::uint64_t> key;  // LIVE only

    // Compares the key word by word as well. Lists of children are compared in order too, so the
    // generator has to report its swipes in the same order as Expected.
    bool operator==(const Child&) const = default;
};

std::string Describe(const Child& c) {
    std::ostringstream text;
    text << c.cell << "/" << c.heading << ":" << static_cast<int>(c.end);
    for (std::uint64_t w : c.key) {
        text << " " << w;
    }
    return text.str();
}

// The swipes from a position by the whole rule.
template <int W>
std::vector<Child> Expected(const CompactBoard& board, const StateCodec& codec, const Position& p) {
    std::vector<Child> children;
    // Scratch space that each Plan call below fills anew.
    Outcome out = board.MakeOutcome();
    // This order of cells, then headings 0 to 3, is the order the generator is held to.
    for (int cell : board.PlatformCells()) {
        if (!IsCharacter(p.cells[cell])) {
            continue;
        }
        for (int heading = 0; heading < 4; ++heading) {
            board.Plan(p, cell, heading, out);
            // A swipe that changes nothing is no child, and the generator must leave it out as
            // well.
            if (!out.Changes()) {
                continue;
            }
            // Apply changes the position it is given, so each swipe works on a copy and p stays
            // whole for the next one.
            Position next = p;
            CompactBoard::Apply(next, out);
            switch (CompactBoard::Judge(next, out)) {
                case CompactBoard::Phase::COMPLETED:
                    children.push_back({cell, heading, SwipeEnd::COMPLETED, {}});
                    break;
                case CompactBoard::Phase::DEATH:
                    children.push_back({cell, heading, SwipeEnd::DEATH, {}});
                    break;
                case CompactBoard::Phase::ONGOING: {
                    // The key is packed from the whole new position, not derived from the parent's
                    // key, so it is an independent check on the generator's shortcut.
                    const std::vector<std::uint32_t> elements = codec.ElementsOf(next);
                    std::uint64_t key[W];
                    codec.Encode<W>(elements.data(), static_cast<int>(elements.size()),
                                    next.openGoals, key);
                    children.push_back({cell, heading, SwipeEnd::LIVE, {key, key + W}});
                    break;
                }
            }
        }
    }
    return children;
}

// Compares the two on up to `limit` positions reached from the start; answers how many.
template <int W>
int Compare(const CompactBoard& board, std::size_t limit) {
    const StateCodec codec(board);
    // The key width is fixed at compile time. A board that needs another number of words is passed
    // over and adds 0 to the count.
    if (codec.Words() != W) {
        return 0;
    }
    ChildGenerator<W> generator(board, codec);
    std::deque<Position> queue{board.InitialPosition()};
    // Visited positions are told apart by their cells and open goals, not by the packed key, so a
    // fault in the packing could not hide a position from the search.
    std::set<std::string> seen{Testing::KeyOf(queue.front())};
    Outcome out = board.MakeOutcome();
    int compared = 0;
    while (!queue.empty() && static_cast<std::size_t>(compared) < limit) {
        const Position p = queue.front();
        queue.pop_front();
        const std::vector<std::uint32_t> elements = codec.ElementsOf(p);
        std::uint64_t key[W];
        codec.Encode<W>(elements.data(), static_cast<int>(elements.size()), p.openGoals, key);
        // The generator is given the packed key alone, so whatever it needs of the position has to
        // be unpacked from it.
        generator.Load(key);
        std::vector<Child> actual;
        generator.ForEachSwipe(
            [&](int cell, int heading, SwipeEnd end, const std::uint64_t* childKey) {
                // A null childKey, as for a finished level, becomes the empty key that Expected
                // gives.
                actual.push_back({cell, heading, end,
                                  childKey ? std::vector<std::uint64_t>(childKey, childKey + W)
                                           : std::vector<std::uint64_t>{}});
                return true;
            });
        const std::vector<Child> expected = Expected<W>(board, codec, p);
        EXPECT_EQ(actual, expected) << "position " << compared << ": first child "
                                    << (actual.empty() ? "-" : Describe(actual[0]));
        if (actual != expected) {
            // Stops at the first position that differs, so one fault gives one failure and not
            // thousands. That position is not counted.
            return compared;
        }
        ++compared;
        for (const Child& c : expected) {
            if (c.end != SwipeEnd::LIVE) {
                continue;
            }
            // A Child keeps no position, so the swipe is planned again to reach it. The walk
            // follows the expected children, not the generator's.
            board.Plan(p, c.cell, c.heading, out);
            Position next = p;
            CompactBoard::Apply(next, out);
            if (seen.insert(Testing::KeyOf(next)).second) {
                queue.push_back(next);
            }
        }
    }
    return compared;
}

// The seed is fixed, so each run sees the same boards.
TEST(ChildGenerator, AgreesWithTheWholeRuleOnRandomBoards) {
    Testing::SeededRandom random(21);
    GeneratorOptions options;
    options.maxWidth = 6;
    options.maxHeight = 6;
    options.maxCreatures = 5;
    options.maxEggs = 2;
    options.maxWalls = 6;
    options.maxGoals = 3;
    LevelGenerator generator(random, options);
    int positions = 0;
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        positions += Compare<1>(CompactBoard(generator.Propose()), 300);
    }
    // At most 150 boards times 300 positions, or 45000, can be compared. The bound asks for more
    // than 100 per board on average, so the test cannot pass by skipping boards or by ending most
    // walks early.
    EXPECT_GT(positions, 15000);
}

TEST(ChildGenerator, AgreesWithTheWholeRuleOnKeysOfSeveralWords) {
    // Eight creatures on a 7 by 6 field need two words per key.
    const CompactBoard board(Testing::ParseLevel(
        {"P..C...", ".L..T..", "..s..G.", "B......", "...R..o", "S.F...."}, {{3, 2, 4, 2}}));
    // Also shows that the key really takes two words: with any other width Compare would return 0
    // and miss the bound.
    EXPECT_GT(Compare<2>(board, 5000), 300);
}

}  // namespace
}  // namespace Game::Solver
