/*
 * Runs the verify command on small level folders built for each test and checks the report, the
 * exit code and the exceptions. A Fixture owns a temporary resource folder: tests write level
 * files and the packs asset into it, then its Verify method runs the command and returns the text
 * to search. Two builders supply solvable corridors, which the table-driven cases alter or arrange
 * in packs. The packs asset has to agree with the level files, or the run fails for that reason
 * too. One test also gives the same broken levels to solve and compares the wording.
 */
#include "tools/VerifyCommand.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelBlueprint.h"
#include "board/LevelWriter.h"
#include "support/TestServices.h"
#include "tools/SolveCommand.h"

namespace {

namespace fs = std::filesystem;
using Game::Levels::CharacterType;
using Game::Levels::LevelBlueprint;

// A small resource folder: Levels/<pack>/<level> and config/progress.json. The creature
// records come from the shipped assets.
class Fixture {
  public:
    // The folder exists even when no level is added, so an empty folder can be tested apart from
    // one that is not there.
    Fixture() { fs::create_directories(Levels()); }

    fs::path Levels() const { return dir.Path() / "Levels"; }

    // Stores the text byte for byte, so a test can write broken JSON or a level that is not
    // canonical. Writing the same pack and level again replaces the file.
    void Level(int pack, int level, const std::string& text) const {
        fs::create_directories(Levels() / std::to_string(pack));
        std::ofstream(Levels() / std::to_string(pack) / std::to_string(level)) << text;
    }
    // LevelWriter produces the canonical form that verify demands, so a level stored this way does
    // not fail on its bytes.
    void Level(int pack, int level, const LevelBlueprint& blueprint) const {
        Level(pack, level, Game::Levels::LevelWriter::Write(blueprint));
    }

    struct Pack {
        int number;
        int levelCount;
        int starsToUnlock;
    };
    // The asset goes beside Levels/, where verify finds it when --packs is not given. A second
    // call replaces the whole asset, so all packs belong in one call. For example, {{1, 2, 0}}
    // declares pack 1 with two levels and no stars needed to unlock it.
    void Packs(const std::vector<Pack>& packs) const {
        std::string list;
        for (const Pack& p : packs) {
            // The first entry gets no comma before it, since JSON allows none at the ends of an
            // array.
            list += list.empty() ? "" : ",";
            list += std::string("{\"number\":") + std::to_string(p.number) +
                    ",\"levelCount\":" + std::to_string(p.levelCount) +
                    ",\"starsToUnlock\":" + std::to_string(p.starsToUnlock) +
                    ",\"color\":[1,1,1,1],\"inactiveColor\":[0.5,0.5,0.5,1]}";
        }
        fs::create_directories(dir.Path() / "config");
        std::ofstream(dir.Path() / "config" / "progress.json")
            << "{\"earningsPerLevel\":10,\"earningsLastLevel\":50,"
               "\"videoHints\":{\"capacity\":3,\"regenerationIntervalSeconds\":3600},"
               "\"levelPacks\":["
            << list << "]}";
    }

    // Runs verify on the fixture's Levels/; answers the output and checks the exit code.
    std::string Verify(int expectedExit, std::vector<std::string> extra = {}) const {
        std::vector<std::string> args = {Levels().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        App::GlobalOptions options;
        options.dataDir = BURROW_SOURCE_ASSETS;
        std::ostringstream out;
        // A wrong exit code prints the whole report but does not stop the test, so the caller's
        // own searches still run.
        EXPECT_EQ(App::RunVerify(args, options, out), expectedExit) << out.str();
        return out.str();
    }

  private:
    Burrow::Testing::TempDirectory dir{"burrow-verify"};
};

// A snail west of a goal, with a side cell above the middle:
//   _ . _
//   s . G
LevelBlueprint Corridor(const std::string& solution, int pointers = 0) {
    LevelBlueprint b;
    // Cases change these by index, so the order matters: platforms[2] is the goal. North is the
    // way z grows, so 2,1,N leads to the side cell (2, 2).
    b.platforms = {{1, 1, false}, {2, 1, false}, {3, 1, true}, {2, 2, false}};
    b.characters = {{1, 1, CharacterType::SNAIL}};
    // The solution is not checked here, so callers can pass a wrong one on purpose.
    b.metadata = {solution, pointers};
    return b;
}

// A snail in a straight corridor of `cells` cells with the goal at its east end: a different
// level for every length.
LevelBlueprint Line(int cells) {
    LevelBlueprint b;
    std::string solution;
    // Each cell but the goal adds one eastward move: Line(3) has platforms at x 1, 2 and 3 and the
    // solution "1,1,E 2,1,E". Pass at least 2, since with 1 the snail would start on the goal and
    // the solution would be empty.
    for (int x = 1; x <= cells; ++x) {
        b.platforms.push_back({x, 1, x == cells});
        if (x < cells) {
            std::ostringstream move;
            move << (solution.empty() ? "" : " ") << x << ",1,E";
            solution += move.str();
        }
    }
    b.characters = {{1, 1, CharacterType::SNAIL}};
    b.metadata = {solution, 0};
    return b;
}

TEST(Verify, PassesGoodLevelsAndSaysWhatItProved) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E", 1));
    LevelBlueprint hop;  // a grasshopper hatches a snail that walks into the second goal
    hop.platforms = {{1, 1, false}, {2, 1, false}, {3, 1, true}, {2, 2, true}};
    hop.characters = {{1, 1, CharacterType::GRASSHOPPER}};
    hop.eggs = {{2, 1, CharacterType::SNAIL}};
    // The first move is the grasshopper's. The second starts from the egg's cell (2, 1), so it
    // needs the snail that the first move hatched, and it ends on the goal at (2, 2).
    hop.metadata = {"1,1,E 2,1,N", 0};
    f.Level(1, 2, hop);
    f.Packs({{1, 2, 0}});
    const std::string out = f.Verify(0);
    EXPECT_NE(out.find("1-1 ok: 2 moves, none shorter"), std::string::npos) << out;
    // The line end right after the word makes this reject a plural for a single pointer.
    EXPECT_NE(out.find("1 pointer\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1-2 ok: 2 moves"), std::string::npos) << out;
    EXPECT_NE(out.find("2 levels in " + f.Levels().string() + ": 2 ok, 0 failed; packs ok\n"),
              std::string::npos)
        << out;
}

struct BadLevel {
    const char* name;
    std::string text;
    const char* problem;  // a part of the level's FAIL line
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as BadLevel. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadLevel& c, std::ostream* os) {
    *os << c.name;
}

class VerifyBadLevel : public testing::TestWithParam<BadLevel> {};

// Each bad level fails on its own line, the summary counts it and the exit code is 1, while a
// good level beside it still passes.
TEST_P(VerifyBadLevel, FailsTheLevelWithItsProblem) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E"));
    f.Level(1, 2, GetParam().text);
    f.Packs({{1, 2, 0}});
    const std::string out = f.Verify(1);
    EXPECT_NE(out.find("1-1 ok"), std::string::npos) << out;
    // The search for the problem is confined to the text from here to the line end, so the same
    // words elsewhere in the report do not count. The assertion after it must stop the test,
    // because substr throws when given npos.
    const std::size_t line = out.find("1-2 FAIL: ");
    ASSERT_NE(line, std::string::npos) << out;
    EXPECT_NE(out.substr(line, out.find('\n', line) - line).find(GetParam().problem),
              std::string::npos)
        << out;
    // The packs are judged apart from the levels: a level that fails still counts as a file that
    // is there.
    EXPECT_NE(out.find(": 1 ok, 1 failed; packs ok\n"), std::string::npos) << out;
}

// Works on its own copy, so the blueprint passed in stays as it was. The change is a plain
// function pointer, so a lambda given here cannot capture anything.
LevelBlueprint With(LevelBlueprint b, void (*change)(LevelBlueprint&)) {
    change(b);
    return b;
}

std::string Write(const LevelBlueprint& b) {
    return Game::Levels::LevelWriter::Write(b);
}

// The last argument makes each case's name the end of its test's name, so the names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyBadLevel,
    testing::Values(
        // Goes up and back down before walking on: replays fine, but two moves suffice.
        BadLevel{"NotOptimal", Write(Corridor("1,1,E 2,1,N 2,2,S 2,1,E")),
                 "not optimal: 2 moves suffice: 1,1,E 2,1,E"},
        BadLevel{"SolutionFalls", Write(Corridor("1,1,E 2,1,S")), "ends in DEATH"},
        BadLevel{"SolutionFallsShort", Write(Corridor("1,1,E 2,1,N")),
                 "the solution ends in OUT_OF_MOVES with 0 of 2 moves left"},
        BadLevel{"CompletesBeforeItsEnd", Write(Corridor("1,1,E 2,1,E 2,2,S")),
                 "the level ends in LEVEL_COMPLETED after solution move 2 (2,1,E) of 3"},
        // The egg stops the snail at once: a swipe that costs nothing.
        BadLevel{"MoveThatDoesNotCount",
                 Write(With(Corridor("1,1,E 2,1,N 2,1,E"),
                            [](LevelBlueprint& b) {
                                // The egg lies on the side cell, directly north of (2, 1), so the
                                // second move runs into it at once. The third move would still
                                // finish the level; the fault is the move that costs nothing.
                                b.eggs.push_back({2, 2, CharacterType::SNAIL});
                            })),
                 "solution move 2 (2,1,N) does not count as a move"},
        BadLevel{"RefusedMove", Write(Corridor("1,1,E 3,3,E")),
                 "solution move 2 (3,3,E) is refused: no character"},
        BadLevel{"PointersBeyondTheSolution", Write(Corridor("1,1,E 2,1,E", 3)), "pointerCount"},
        BadLevel{"NoSolution", Write(Corridor("")), "no solution"},
        BadLevel{"BadSolution", Write(Corridor("1,1,E  2,1,E")), "solution"},
        BadLevel{"NotJson", "{\"platforms\":[", "JSON"},
        BadLevel{"NotCanonical", " " + Write(Corridor("1,1,E 2,1,E")),
                 "not in the canonical form that LevelWriter writes (first difference at byte 0)"},
        BadLevel{"NotStandardized",
                 Write(With(Corridor("2,1,E 3,1,E"),
                            [](LevelBlueprint& b) {
                                // Shifts the platforms from x 1..3 to 2..4, and the snail moves
                                // along below. The solution above is already written for the
                                // shifted cells, so it still fits and the offset is what verify
                                // has to report.
                                for (auto& p : b.platforms) {
                                    p.x += 1;
                                }
                                b.characters[0].x += 1;
                            })),
                 "not standardized: the smallest platform x and z are 2 and 1, not 1"},
        BadLevel{"CreatureOnAGoal",
                 Write(With(Corridor("1,1,E 2,1,E"),
                            [](LevelBlueprint& b) {
                                b.characters.push_back({3, 1, CharacterType::SPIDER});
                            })),
                 "spider on the goal (3, 1)"},
        BadLevel{"CreatureWithoutPlatform",
                 Write(With(Corridor("1,1,E 2,1,E"),
                            [](LevelBlueprint& b) {
                                // The corridor's only cell with z 2 is at x 2, so this egg has
                                // nothing under it.
                                b.eggs.push_back({3, 2, CharacterType::SNAIL});
                            })),
                 "egg of a snail on (3, 2), which has no platform"},
        BadLevel{"NoGoal",
                 Write(With(Corridor("1,1,E 2,1,E"),
                            [](LevelBlueprint& b) { b.platforms[2].goal = false; })),
                 "no goal: the level can never be completed"},
        BadLevel{"TwoOnOneCell",
                 Write(With(Corridor("1,1,E 2,1,E"),
                            [](LevelBlueprint& b) {
                                // The corridor's snail already starts on this cell, and an egg
                                // counts as a creature for the rule.
                                b.eggs.push_back({1, 1, CharacterType::SNAIL});
                            })),
                 "two creatures on (1, 1)"}),
    [](const testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.name); });

TEST(Verify, ReportsUnprovenOptimalityWhenTheSolverGivesUp) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E"));
    f.Packs({{1, 1, 0}});
    // The stored solution is in fact the shortest, but with room for one state the solver cannot
    // show it. Unproven counts as failed, hence exit code 1.
    const std::string out = f.Verify(1, {"--max-states", "1"});
    EXPECT_NE(out.find("1-1 FAIL: optimality unproven: the solver gave up"), std::string::npos)
        << out;
}

struct PackCase {
    const char* name;
    std::vector<Fixture::Pack> packs;
    std::vector<std::string> files;  // "P/L" level files, all good levels
    const char* problem;             // empty: the packs pass
};

// The same hook as for BadLevel: a failing case is printed by its name.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class VerifyPacks : public testing::TestWithParam<PackCase> {};

TEST_P(VerifyPacks, ChecksThePacksAssetAgainstTheFiles) {
    const PackCase& c = GetParam();
    Fixture f;
    int cells = 2;
    for (const std::string& file : c.files) {
        const fs::path path = f.Levels() / file;
        // For a name without a folder, such as README.md, the parent is Levels/ itself, and
        // creating a folder that exists is no error.
        fs::create_directories(path.parent_path());
        // Every file gets a good level, even the stray ones, so a failure comes from names and
        // counts, not from contents. The length grows with each file (2, 3, 4 cells) because
        // verify fails a level that repeats another.
        std::ofstream(path) << Write(Line(cells++));
    }
    f.Packs(c.packs);
    const std::string expected = c.problem;
    const std::string out = f.Verify(expected.empty() ? 0 : 1);
    if (expected.empty()) {
        EXPECT_NE(out.find("; packs ok\n"), std::string::npos) << out;
        EXPECT_EQ(out.find("packs FAIL"), std::string::npos) << out;
    } else {
        EXPECT_NE(out.find("packs FAIL: " + expected), std::string::npos) << out;
        // The levels themselves all pass here, so the exit code of 1 comes from the packs alone.
        EXPECT_NE(out.find(" 0 failed; packs failed\n"), std::string::npos) << out;
    }
}

// In Match, pack 2 needs 2 completed levels and pack 1 holds exactly 2, so it can open. In
// PackThatNeverOpens it needs 3 with the same 2 before it, one short. README.md is accepted where
// notes.txt is not, and 1/01 is refused although its digits read as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyPacks,
    testing::Values(
        PackCase{"Match", {{1, 2, 0}, {2, 1, 2}}, {"1/1", "1/2", "2/1", "README.md"}, ""},
        PackCase{
            "Gap", {{1, 3, 0}}, {"1/1", "1/3"}, "pack 1 has levelCount 3 but no level file 1/2"},
        PackCase{"Extra",
                 {{1, 1, 0}},
                 {"1/1", "1/2"},
                 "level file 1/2 lies beyond the levelCount 1 of pack 1"},
        PackCase{"FolderWithoutPack", {{1, 1, 0}}, {"1/1", "3/1"}, "folder 3 has no pack in"},
        PackCase{"StrayFile", {{1, 1, 0}}, {"1/1", "1/01"}, "not a level file: 1/01"},
        PackCase{
            "StrayTopLevelFile", {{1, 1, 0}}, {"1/1", "notes.txt"}, "not a level file: notes.txt"},
        PackCase{"PackThatNeverOpens",
                 {{1, 2, 0}, {2, 1, 3}},
                 {"1/1", "1/2", "2/1"},
                 "pack 2 can never open: it needs 3 completed levels, and the packs that open "
                 "before it hold 2"}),
    [](const testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

TEST(Verify, FailsWithoutAPacksAssetOrWithoutLevels) {
    Fixture noPacks;
    noPacks.Level(1, 1, Corridor("1,1,E 2,1,E"));
    std::string out = noPacks.Verify(1);
    EXPECT_NE(out.find("packs FAIL: "), std::string::npos) << out;
    EXPECT_NE(out.find("--packs FILE"), std::string::npos) << out;

    Fixture empty;
    // A levelCount of 0 agrees with a folder that holds no files, so the count is not what fails:
    // having no levels at all is a failure of its own.
    empty.Packs({{1, 0, 0}});
    out = empty.Verify(1);
    EXPECT_NE(out.find("packs FAIL: no level files under"), std::string::npos) << out;
}

TEST(Verify, TakesThePacksAssetFromTheCommandLine) {
    Fixture levels;
    levels.Level(1, 1, Corridor("1,1,E 2,1,E"));
    // Used only for its asset. The other fixture has none beside its levels, so the run can pass
    // only by reading the file named on the command line.
    Fixture packs;
    packs.Packs({{1, 1, 0}});
    const std::string out = levels.Verify(
        0, {"--packs", (packs.Levels().parent_path() / "config" / "progress.json").string()});
    EXPECT_NE(out.find("1 level in "), std::string::npos) << out;
}

TEST(Verify, TableShowsEachPacksMetrics) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E", 1));
    f.Packs({{1, 1, 0}});
    const std::string out = f.Verify(0, {"--table"});
    // The row is matched in separate pieces, so text between them is not checked.
    EXPECT_NE(out.find("### Pack 1\n"), std::string::npos) << out;
    // One shortest solution; of the snail's four first swipes, the three falls lose.
    EXPECT_NE(out.find("| 1-1 | snail | 3×2 | 2 | "), std::string::npos) << out;
    // Positions: the start, the middle, and the side cell. The start keeps one solvable swipe
    // (east) and the middle three (east, back west, north): one of the two is narrow.
    EXPECT_NE(out.find(" | 3 | 1 | 1 | 4 (3) | 0 | 1/2 | "), std::string::npos) << out;
    EXPECT_NE(out.find(" | 1 | ok |\n"), std::string::npos) << out;
}

TEST(Verify, JsonTableHoldsEachLevelsFigures) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E", 1));
    // This level makes the run exit with 1, yet the JSON must still be complete and hold both
    // levels.
    f.Level(1, 2, Corridor("1,1,E 2,1,N 2,2,S 2,1,E"));  // not optimal
    f.Packs({{1, 2, 0}});
    const nlohmann::json table = nlohmann::json::parse(f.Verify(1, {"--json"}));
    ASSERT_EQ(table.at("levels").size(), 2U);
    const nlohmann::json& first = table["levels"][0];
    EXPECT_EQ(first.at("level"), "1-1");
    EXPECT_EQ(first.at("pack"), 1);
    EXPECT_EQ(first.at("kinds"), nlohmann::json::array({"snail"}));
    EXPECT_EQ(first.at("optimal"), 2);
    EXPECT_EQ(first.at("solution"), "1,1,E 2,1,E");
    // The snail can stand on (1, 1), (2, 1) or (2, 2). Reaching the goal ends the level and adds
    // no state.
    EXPECT_EQ(first.at("states"), 3);
    EXPECT_EQ(first.at("shortestUpToOrder"), 1);
    // From (1, 1) only east has a platform; north, south and west are falls, which makes 3.
    EXPECT_EQ(first.at("losingFirstMoves"), 3);
    EXPECT_EQ(first.at("narrowPositions"), 1);
    EXPECT_TRUE(first.at("tutorial").get<bool>());
    // For the difficulty only the type is checked and for the fingerprint only the length, so the
    // formula and the hash can change without breaking this test.
    EXPECT_TRUE(first.at("difficulty").is_number());
    EXPECT_EQ(first.at("fingerprint").get<std::string>().size(), 32U);
    EXPECT_EQ(first.at("verify"), "ok");
    const nlohmann::json& second = table["levels"][1];
    EXPECT_EQ(second.at("verify"), "FAIL");
    // The length of the stored solution, not of the shortest one, which is 2 for this corridor.
    EXPECT_EQ(second.at("moves"), 4);
    EXPECT_EQ(table.at("ok"), 1);
    EXPECT_EQ(table.at("failed"), 1);
    EXPECT_TRUE(table.at("packProblems").empty());
}

TEST(Verify, FailsALevelThatIsAnotherTurnedOrMirrored) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E"));
    // The corridor mirrored east to west, with a wall where nothing ever walks and one cell
    // more across a hole: the same positions.
    LevelBlueprint mirrored;
    // For the corridor's four cells x becomes 4 - x: the goal moves from 3 to 1, the snail from 1
    // to 3, and E turns into W in the solution. The fifth cell lies beyond the gap at x 4, so
    // neither it nor its wall touches a position the snail can reach. The files differ, yet the
    // reachable positions match.
    mirrored.platforms = {{1, 1, true}, {2, 1, false}, {3, 1, false}, {2, 2, false}, {5, 1, false}};
    mirrored.walls = {{5, 1, 5, 2}};
    mirrored.characters = {{3, 1, CharacterType::SNAIL}};
    mirrored.metadata = {"3,1,W 2,1,W", 0};
    f.Level(1, 2, mirrored);
    // A level that really differs has to pass in the same run, which shows that the comparison
    // does not match too freely.
    f.Level(2, 1, Line(4));
    f.Packs({{1, 2, 0}, {2, 1, 0}});
    const std::string out = f.Verify(1);
    EXPECT_NE(out.find("1-1 ok"), std::string::npos) << out;
    EXPECT_NE(out.find("1-2 FAIL: one level with 1-1: its reachable positions, mirrored east to "
                       "west, are those of 1-1\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("2-1 ok"), std::string::npos) << out;
}

// `solve` refuses what `verify` fails, in the same words: both ask the one rule checker.
TEST(LevelRules, SolveAndVerifyNameABrokenRuleInTheSameWords) {
    // Each change breaks one rule of a good corridor, and words is the text that both commands
    // must use for it.
    struct Case {
        const char* name;
        void (*change)(LevelBlueprint&);
        const char* words;
    };
    const Case cases[] = {
        {"no goal", [](LevelBlueprint& b) { b.platforms[2].goal = false; },
         "no goal: the level can never be completed"},
        {"character on a goal",
         [](LevelBlueprint& b) {
             b.characters.push_back({3, 1, CharacterType::SPIDER});
         },
         "spider on the goal (3, 1)"},
        {"character off the platforms",
         [](LevelBlueprint& b) {
             b.characters.push_back({3, 2, CharacterType::BEETLE});
         },
         "beetle on (3, 2), which has no platform"},
        {"character on an egg",
         [](LevelBlueprint& b) {
             b.eggs.push_back({1, 1, CharacterType::SNAIL});
         },
         "two creatures on (1, 1)"},
    };
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    for (const Case& c : cases) {
        Fixture f;
        f.Level(1, 1, With(Corridor("1,1,E 2,1,E"), c.change));
        f.Packs({{1, 1, 0}});
        const std::string out = f.Verify(1);
        EXPECT_NE(out.find("1-1 FAIL: " + std::string(c.words)), std::string::npos)
            << c.name << ": " << out;

        const std::string path = (f.Levels() / "1" / "1").string();
        std::ostringstream solved;
        std::ostringstream progress;
        // solve reports the broken rule by throwing, where verify prints a FAIL line and returns
        // 1. The message is compared whole, path included, so added or altered words fail here.
        try {
            App::RunSolve({path}, options, solved, progress);
            ADD_FAILURE() << c.name << ": solved: " << solved.str();
        } catch (const App::UsageError& error) {
            EXPECT_EQ(std::string(error.what()), path + ": " + c.words) << c.name;
        }
    }
}

// The packs asset goes through the bounded reader: /dev/zero and a FIFO fail at once.
TEST(Verify, APacksAssetThatIsNoFileFailsWithoutReadingOrWaiting) {
    Fixture f;
    f.Level(1, 1, Corridor("1,1,E 2,1,E"));
    Burrow::Testing::TempDirectory temp{"burrow-verify-fifo"};
    const fs::path fifo = temp.Path() / "progress.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero never ends, and opening a FIFO for reading normally waits until someone opens it
    // for writing. Reading either one as an ordinary file would hang the test, so the file type
    // has to be checked first.
    for (const std::string& packs : {std::string("/dev/zero"), fifo.string()}) {
        const std::string out = f.Verify(1, {"--packs", packs});
        EXPECT_NE(out.find("packs FAIL: " + packs + ": not a regular file"), std::string::npos)
            << out;
    }
}

TEST(Verify, RejectsBadCommandLines) {
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    std::ostringstream out;
    EXPECT_THROW(App::RunVerify({"/no/such/folder"}, options, out), App::UsageError);
    EXPECT_THROW(App::RunVerify({"a", "b"}, options, out), App::UsageError);
    EXPECT_THROW(App::RunVerify({"--fast"}, options, out), App::UsageError);
    EXPECT_THROW(App::RunVerify({"--max-states", "0"}, options, out), App::UsageError);
    // Above what the solver can store: refused with the limit, not cut without a word.
    try {
        App::RunVerify({"--max-states", "300000000"}, options, out);
        ADD_FAILURE() << "accepted";
    } catch (const App::UsageError& error) {
        // The whole message is compared, because it must name both the limit and the value that
        // was refused.
        EXPECT_EQ(std::string(error.what()),
                  "--max-states is at most 268435454, the most states the solver can store, "
                  "not 300000000");
    }
}

}  // namespace
