/*
 * Checks the board's movement rules, its judgement of a level's end and its refusal of bad layouts
 * on small levels drawn as text. A drawing is parsed into a layout, the layout becomes a board
 * that stays the same, and the board gives out a starting position that the swipes alter. A swipe
 * takes three steps in a fixed order: Plan fills an Outcome from the position before the move,
 * Apply writes that Outcome into the position, and Judge reads both to name the phase. Most
 * behaviour sits in one table of single swipes; boards that cannot be drawn are put together by
 * hand.
 */
#include "solver/CompactBoard.h"

#include <gtest/gtest.h>

#include "solver/AsciiLevel.h"

namespace Game::Solver {
namespace {

using Testing::Draw;
using Testing::ParseLevel;
using Phase = CompactBoard::Phase;

// One table row: a drawn board, a single swipe and everything it must leave behind. Rows fill the
// fields by their order in the braces, so a new field fits in without touching them only at the
// end and with a default.
struct SwipeCase {
    const char* name;
    // The last string is z = 1 and the first has the highest z; x counts from 1 in the west.
    // Capitals are characters, a dot is bare platform, a space a hole, o an open goal and the
    // other small letters are eggs. In {"P..o", "...."} the spider stands at x 1, z 2.
    std::vector<std::string> before;
    // A wall names the two neighbouring cells it stands between: {2, 1, 3, 1} closes the edge
    // between (2, 1) and (3, 1). The drawings have no sign for it.
    std::vector<LevelLayout::Wall> walls;
    // Where the swiped character stands before the move, not the creature it pushes or bumps.
    int x;
    int z;
    int heading;
    // Drawn when the whole move has settled, with retreats, hatching and sinking done. A character
    // that sinks vanishes and its goal turns into a dot.
    std::vector<std::string> after;
    // Some boards carry a second character just to keep the level going. Where the lone ladybug of
    // "L.o.o" sinks, "....o" has an open goal and nobody left to close it, which is DEATH.
    Phase phase;
    // False for a swipe that moves nothing. Such a row repeats its first drawing in `after` and
    // stays ONGOING, because a refused swipe is not a fall.
    bool changes = true;
};

// Outcomes derived by hand from the movement rules, one behaviour per row.
const std::vector<SwipeCase>& SwipeCases() {
    // Built on the first call and shared from then on. Rows can be traced cell by cell: in "F.SS
    // o" the butterfly flies two cells to 3, bounces off the snails on 3 and 4 and comes down on
    // 5, a hole, hence DEATH.
    static const std::vector<SwipeCase> cases = {
        // Walking.
        {"snail walks one cell", {"S...o"}, {}, 1, 1, EAST, {".S..o"}, Phase::ONGOING},
        {"ladybug walks two cells", {"L...o"}, {}, 1, 1, EAST, {"..L.o"}, Phase::ONGOING},
        {"spider runs to the obstacle", {"P...So"}, {}, 1, 1, EAST, {"...PSo"}, Phase::ONGOING},
        {"spider runs off the board",
         {"P..o", "...."},
         {},
         1,
         2,
         EAST,
         {"...o", "...."},
         Phase::DEATH},
        {"walker falls into an inner hole", {"L. .o"}, {}, 1, 1, EAST, {".. .o"}, Phase::DEATH},
        {"wall stops a walker", {"P...o"}, {{2, 1, 3, 1}}, 1, 1, EAST, {".P..o"}, Phase::ONGOING},
        {"wall in front of a hole stops, no fall",
         {"P. o"},
         {{2, 1, 3, 1}},
         1,
         1,
         EAST,
         {".P o"},
         Phase::ONGOING},
        {"egg in front stops at once", {"Ss.o"}, {}, 1, 1, EAST, {"Ss.o"}, Phase::ONGOING, false},
        {"wall right in front: no change",
         {"S.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"S.o"},
         Phase::ONGOING,
         false},
        {"ladybug passes over a goal", {"Lo..o"}, {}, 1, 1, EAST, {".oL.o"}, Phase::ONGOING},
        {"walker off the west edge falls", {"L.o"}, {}, 1, 1, WEST, {"..o"}, Phase::DEATH},
        {"snail sinks into the goal it walks onto",
         {"So.o", "S..."},
         {},
         1,
         2,
         EAST,
         {"...o", "S..."},
         Phase::ONGOING},
        {"ladybug ends on a goal and closes it",
         {"L.o.o"},
         {},
         1,
         1,
         EAST,
         {"....o"},
         Phase::DEATH},
        {"spider stopped on a goal by a wall sinks",
         {"P.o.o", "S...."},
         {{3, 2, 4, 2}},
         1,
         2,
         EAST,
         {"....o", "S...."},
         Phase::ONGOING},
        {"last goal closed: completed",
         {".So", "..."},
         {},
         2,
         2,
         EAST,
         {"...", "..."},
         Phase::COMPLETED},
        // The caterpillar's retreat.
        {"caterpillar retreats one cell", {"P.C..o"}, {}, 1, 1, EAST, {".P.C.o"}, Phase::ONGOING},
        {"caterpillar retreats from a bump at once",
         {"SC..o"},
         {},
         1,
         1,
         EAST,
         {"S.C.o"},
         Phase::ONGOING},
        {"caterpillar blocked by a wall: no change",
         {"SC..o"},
         {{2, 1, 3, 1}},
         1,
         1,
         EAST,
         {"SC..o"},
         Phase::ONGOING,
         false},
        {"caterpillar retreats into a hole", {"SC o"}, {}, 1, 1, EAST, {"S. o"}, Phase::DEATH},
        {"caterpillar retreats onto a goal", {"SCo.o"}, {}, 1, 1, EAST, {"S...o"}, Phase::ONGOING},
        {"caterpillar pushes its retreat on to the next",
         {"SCC.o"},
         {},
         1,
         1,
         EAST,
         {"SC.Co"},
         Phase::ONGOING},
        {"snail in front does not retreat",
         {"PS..o"},
         {},
         1,
         1,
         EAST,
         {"PS..o"},
         Phase::ONGOING,
         false},
        // Crawling.
        {"cockroach crawls past a wall",
         {"R...o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"..R.o"},
         Phase::ONGOING},
        {"cockroach crawls past two walls",
         {"R..o"},
         {{1, 1, 2, 1}, {2, 1, 3, 1}},
         1,
         1,
         EAST,
         {"..Ro"},
         Phase::ONGOING},
        {"wall with a creature behind stops the crawler",
         {"RS.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"RS.o"},
         Phase::ONGOING,
         false},
        {"wall with a caterpillar behind: it retreats",
         {"RC.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"R.Co"},
         Phase::ONGOING},
        {"wall with an egg behind stops the crawler",
         {"Rs.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"Rs.o"},
         Phase::ONGOING,
         false},
        {"crawler falls behind a wall",
         {"R o", "..."},
         {{1, 2, 2, 2}},
         1,
         2,
         EAST,
         {". o", "..."},
         Phase::DEATH},
        // Flying.
        {"butterfly flies two cells", {"F...o"}, {}, 1, 1, EAST, {"..F.o"}, Phase::ONGOING},
        {"bumblebee flies over everything",
         {"BSs.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {".SsBo"},
         Phase::ONGOING},
        {"flyer flies over a hole", {"F .o."}, {}, 1, 1, EAST, {". Fo."}, Phase::ONGOING},
        {"flyer bounces off a character", {"F.S..o"}, {}, 1, 1, EAST, {"..SF.o"}, Phase::ONGOING},
        {"flyer bounces over two into a hole",
         {"F.SS o"},
         {},
         1,
         1,
         EAST,
         {"..SS o"},
         Phase::DEATH},
        {"flyer hatches an egg it bounces on",
         {"F.l..o"},
         {},
         1,
         1,
         EAST,
         {"..LF.o"},
         Phase::ONGOING},
        {"flyer leaves the board", {".Bo", "..."}, {}, 2, 2, EAST, {"..o", "..."}, Phase::DEATH},
        {"flyer lands on a goal", {"F.o.o"}, {}, 1, 1, EAST, {"....o"}, Phase::DEATH},
        {"flyer flies over a goal, which stays open",
         {"Fo..o"},
         {},
         1,
         1,
         EAST,
         {".oF.o"},
         Phase::ONGOING},
        {"hatched egg becomes a character",
         {"F.s.o", "S...."},
         {},
         1,
         2,
         EAST,
         {"..SFo", "S...."},
         Phase::ONGOING},
        // Jumping.
        {"grasshopper jumps one cell over a wall",
         {"G..o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {".G.o"},
         Phase::ONGOING},
        {"jumper hatches two eggs in a row", {"Gsl.o"}, {}, 1, 1, EAST, {".SLGo"}, Phase::ONGOING},
        {"jumper jumps into a hole", {"G o"}, {}, 1, 1, EAST, {". o"}, Phase::DEATH},
        {"jumper bounces off into a hole", {"GS o"}, {}, 1, 1, EAST, {".S o"}, Phase::DEATH},
        // Pushing.
        {"beetle pushes an egg", {"Ts..o"}, {}, 1, 1, EAST, {".Ts.o"}, Phase::ONGOING},
        {"beetle pushes egg, character, egg",
         {"TsSs..o"},
         {},
         1,
         1,
         EAST,
         {".TsSs.o"},
         Phase::ONGOING},
        {"row pushed into a hole: the egg falls",
         {"TSs o"},
         {},
         1,
         1,
         EAST,
         {".TS o"},
         Phase::DEATH},
        {"wall behind the row: no push",
         {"TSs.o"},
         {{3, 1, 4, 1}},
         1,
         1,
         EAST,
         {"TSs.o"},
         Phase::ONGOING,
         false},
        {"wall inside the row: no push",
         {"TSs.o"},
         {{2, 1, 3, 1}},
         1,
         1,
         EAST,
         {"TSs.o"},
         Phase::ONGOING,
         false},
        {"beetle walks one cell on free ground",
         {"T...o"},
         {},
         1,
         1,
         EAST,
         {".T..o"},
         Phase::ONGOING},
        {"beetle walks into a hole", {"T o"}, {}, 1, 1, EAST, {". o"}, Phase::DEATH},
        {"wall in front of the beetle",
         {"Ts.o"},
         {{1, 1, 2, 1}},
         1,
         1,
         EAST,
         {"Ts.o"},
         Phase::ONGOING,
         false},
        {"pushed character sinks into a goal",
         {"TSo.o"},
         {},
         1,
         1,
         EAST,
         {".T..o"},
         Phase::ONGOING},
        {"caterpillar in front of a blocked row stays",
         {"TCS.o"},
         {{3, 1, 4, 1}},
         1,
         1,
         EAST,
         {"TCS.o"},
         Phase::ONGOING,
         false},
        // Level end.
        {"only eggs left: death", {".So", "s.o"}, {}, 2, 2, EAST, {"...", "s.o"}, Phase::DEATH},
    };
    return cases;
}

TEST(CompactBoard, SwipesDoWhatTheRulesSay) {
    // Each row gets its own board, position and Outcome, so rows can be added or reordered freely.
    for (const auto& c : SwipeCases()) {
        SCOPED_TRACE(c.name);
        const CompactBoard board(ParseLevel(c.before, c.walls));
        Position position = board.InitialPosition();
        Outcome out = board.MakeOutcome();
        board.Plan(position, board.Cell(c.x, c.z), c.heading, out);
        // Read from the plan alone, before Apply, since this is how callers tell a refused swipe
        // from a move.
        EXPECT_EQ(out.Changes(), c.changes);
        // Applied even when nothing changes: the drawing checked next then shows that an empty
        // Outcome leaves the position alone.
        CompactBoard::Apply(position, out);
        EXPECT_EQ(Draw(board, position), c.after);
        // Comes after Apply because closed goals and remaining characters show in the new
        // position, while a fall is recorded in the Outcome.
        EXPECT_EQ(CompactBoard::Judge(position, out), c.phase);
    }
}

// Eggs can lie on open goals; the level text cannot draw that, so these boards are built here.
TEST(CompactBoard, EggsOnGoals) {
    // Pushed onto a goal, an egg lies there and the goal stays open.
    {
        // Beetle on 1, egg on 2, goals on 4 and 6. Two pushes bring the egg to 4 and the beetle to
        // 3.
        const CompactBoard board(ParseLevel({"Ts.o.o"}));
        Position p = board.InitialPosition();
        // One Outcome serves all three swipes, so each plan must be applied before the next one
        // overwrites it.
        Outcome out = board.MakeOutcome();
        board.Plan(p, board.Cell(1, 1), EAST, out);
        CompactBoard::Apply(p, out);
        // The beetle has moved on, so this swipe starts from (2, 1): a swipe names the cell where
        // the creature stands now.
        board.Plan(p, board.Cell(2, 1), EAST, out);
        CompactBoard::Apply(p, out);
        EXPECT_EQ(Draw(board, p), std::vector<std::string>({"..Ts.o"}));
        // Not a count, as the level has just two goals: 3 is binary 11, both goals' bits still
        // set.
        EXPECT_EQ(p.openGoals, 3U);
        // Pushing it off lets the beetle sink into the goal it leaves.
        board.Plan(p, board.Cell(3, 1), EAST, out);
        CompactBoard::Apply(p, out);
        // The beetle sinks on 4 and the egg comes to rest on 5. The goal on 6 is still open and
        // only an egg is left, so the level is lost.
        EXPECT_EQ(Draw(board, p), std::vector<std::string>({"....so"}));
        EXPECT_EQ(CompactBoard::Judge(p, out), Phase::DEATH);
    }
    // Bounced on, an egg on a goal hatches into a creature that sinks at once.
    {
        LevelLayout level = ParseLevel({"G.o"});
        level.eggs.push_back({2, 1, 0});
        // The second platform of a single row is the one at (2, 1), under the egg just added.
        // Together with the drawn goal on 3 the level now has two.
        level.platforms[1].goal = true;
        const CompactBoard board(level);
        Position p = board.InitialPosition();
        Outcome out = board.MakeOutcome();
        board.Plan(p, board.Cell(1, 1), EAST, out);
        CompactBoard::Apply(p, out);
        // The jump hatches the egg on 2, the hatched creature sinks there, and the grasshopper
        // bounces on to 3 and sinks too. With both goals closed, a board without characters counts
        // as completed, not as lost.
        EXPECT_EQ(Draw(board, p), std::vector<std::string>({"..."}));
        EXPECT_EQ(CompactBoard::Judge(p, out), Phase::COMPLETED);
    }
    // Completion wins over a fall in the same move: the beetle closes the last goal while the
    // egg it pushes falls.
    {
        // The trailing space makes cell 3 a hole, right behind the egg that goes on 2.
        LevelLayout level = ParseLevel({"T. "});
        level.eggs.push_back({2, 1, 0});
        level.platforms[1].goal = true;
        const CompactBoard board(level);
        Position p = board.InitialPosition();
        Outcome out = board.MakeOutcome();
        board.Plan(p, board.Cell(1, 1), EAST, out);
        CompactBoard::Apply(p, out);
        // Makes sure that the egg did fall; otherwise COMPLETED below would say nothing about
        // which of the two wins.
        EXPECT_TRUE(out.fell);
        EXPECT_EQ(CompactBoard::Judge(p, out), Phase::COMPLETED);
    }
}

TEST(CompactBoard, RejectsLevelsOutsideTheShippedInvariants) {
    // The braces hold platforms as x, z and goal, then walls, then characters, then eggs, both of
    // these as x, z and type.
    const std::vector<std::pair<LevelLayout, std::string>> cases = {
        {LevelLayout{}, "Level has no platforms"},
        {LevelLayout{{{0, 1, false}}, {}, {}, {}}, "Platform outside the board: 0,1"},
        {LevelLayout{{{1, 1, false}, {1, 1, true}}, {}, {}, {}}, "Two platforms on one cell: 1,1"},
        {LevelLayout{{{1, 1, true}}, {}, {{1, 1, 0}}, {}}, "Character on a goal: 1,1"},
        {LevelLayout{{{1, 1, false}}, {}, {{2, 1, 0}}, {}}, "Creature off the platforms: 2,1"},
        {LevelLayout{{{1, 1, false}}, {}, {{1, 1, 0}}, {{1, 1, 2}}},
         "Two creatures on one cell: 1,1"},
        {LevelLayout{{{1, 1, false}}, {}, {{1, 1, 9}}, {}}, "Unknown creature type: 9"},
        {LevelLayout{{{1, 1, false}}, {{1, 1, 2, 2}}, {}, {}},
         "Wall between cells that are not neighbours: 1,1 2,2"},
        {LevelLayout{{{1, 1, false}}, {{2, 1, 3, 1}}, {}, {}}, "Wall outside the board: 2,1 3,1"},
    };
    for (const auto& [level, message] : cases) {
        try {
            // The constructor alone has to throw. An exception of another type is not caught here
            // and fails the test by itself.
            CompactBoard board(level);
            ADD_FAILURE() << "accepted, expected: " << message;
        } catch (const std::invalid_argument& e) {
            // Searching backwards from index 0 can match only at the very start, so the message
            // must begin with the expected text but may go on with more detail.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0U) << e.what();
        }
    }
}

}  // namespace
}  // namespace Game::Solver
