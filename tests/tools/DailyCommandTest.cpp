// burrow daily: its options and errors, today by the services' clock, the same puzzles as the
// generator's golden file with the shipped rules and levels, and a week of puzzles played in
// the real game: every creature moves, the budget is the optimum, the camera shows it all.
#include "tools/DailyCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/SystemClock.h"
#include "solver/BlueprintLayout.h"
#include "solver/DailyPuzzle.h"
#include "support/FakeClock.h"
#include "support/SceneFixture.h"
#include "support/TestServices.h"
#include "tools/ReplayCommand.h"

namespace {

using Json = nlohmann::json;
using Tolvik::Dates::CalendarDate;

App::GlobalOptions Shipped() {
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    return options;
}

// Runs the command and returns what it printed. A nonzero result is recorded as a failure but the
// text still comes back, because a fatal assertion cannot be used in a function that returns a
// value.
std::string Daily(const std::vector<std::string>& args) {
    std::ostringstream out;
    EXPECT_EQ(App::RunDaily(args, Shipped(), out), 0);
    return out.str();
}

TEST(DailyCommand, NamesWhatIsWrongWithItsArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is looked for as a substring of the error, so a case may give just the part
    // that matters, such as the quoted bad value.
    const std::vector<Case> cases = {
        {{"--date", "2026-02-30"}, "--date needs a day that exists, as YYYY-MM-DD: \"2026-02-30\""},
        {{"--date", "2026-3-2"}, "\"2026-3-2\""},
        {{"--date", "tomorrow"}, "\"tomorrow\""},
        {{"--date"}, "--date"},
        {{"--kinds", "snail,worm"}, "unknown creature kind \"worm\""},
        {{"--packs", "1,x"}, "--packs needs pack numbers"},
        {{"--packs", "0"}, "--packs needs pack numbers"},
        {{"--packs", "99"}, "the game has no pack 99"},
        {{"--kinds", "snail", "--packs", "1"}, "not both"},
        {{"--colour"}, "unknown argument: --colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::ostringstream out;
        try {
            App::RunDaily(c.args, Shipped(), out);
            // Reached when the command returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const App::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Bad arguments must be rejected before anything is printed.
        EXPECT_TRUE(out.str().empty());
    }
}

// The golden file of the generator's tests: "date kinds seed level".
std::map<std::string, std::tuple<std::string, std::string>> Golden() {
    // If the file cannot be opened the map stays empty, and the callers' at() then throws instead
    // of comparing against blanks.
    std::ifstream in(std::filesystem::path(BURROW_TEST_DATA) / "daily" / "puzzles.txt");
    std::map<std::string, std::tuple<std::string, std::string>> lines;
    std::string line;
    std::getline(in, line);  // the version
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string date, kinds, seed, level;
        fields >> date >> kinds >> seed;
        // Skips the blanks after the seed, then takes the whole rest of the line, so a level
        // containing spaces stays in one piece.
        std::getline(fields >> std::ws, level);
        // The key joins date and kinds with one space, as in "2026-03-02 all"; a repeated key
        // keeps the last line.
        lines[date + " " + kinds] = {seed, level};
    }
    return lines;
}

// The command runs on the shipped movement rules and reads the kinds of packs 1 and 2 from the
// shipped levels; it gives the generator's golden puzzles.
TEST(DailyCommand, GivesTheGoldenPuzzlesWithTheShippedRulesAndLevels) {
    const auto golden = Golden();
    const Json all = Json::parse(Daily({"--date", "2026-03-02", "--json"}));
    EXPECT_EQ(all["date"], "2026-03-02");
    EXPECT_EQ(all["weekday"], "Monday");
    EXPECT_EQ(all["band"]["name"], "gentle");
    EXPECT_EQ(all["generatorVersion"], Game::Solver::DAILY_GENERATOR_VERSION);
    EXPECT_EQ(all["seed"], std::get<0>(golden.at("2026-03-02 all")));
    EXPECT_EQ(all["level"], std::get<1>(golden.at("2026-03-02 all")));
    EXPECT_EQ(all["kinds"].size(), 9u);

    // Packs 1 and 2 come whatever the player has completed.
    for (const char* packs : {"1", "2", "1,2"}) {
        SCOPED_TRACE(packs);
        // All three pack lists must give the same level, so asking for pack 1 or pack 2 alone
        // changes nothing.
        const Json first = Json::parse(Daily({"--date", "2026-03-08", "--packs", packs, "--json"}));
        EXPECT_EQ(first["level"], std::get<1>(golden.at("2026-03-08 packs-1-2")));
        // The two raw strings are joined into one JSON array. Arrays compare element by element,
        // so the order of the kinds is checked too.
        EXPECT_EQ(first["kinds"], Json::parse(R"(["snail","spider","grasshopper","ladybug",)"
                                              R"("caterpillar","beetle"])"));
        EXPECT_EQ(first["eggs"], true);
    }
    // The same six kinds in another order and in mixed case must lead to the same puzzle as the
    // pack lists.
    const Json named =
        Json::parse(Daily({"--date", "2026-03-08", "--kinds",
                           "Beetle,snail,SPIDER,grasshopper,ladybug,caterpillar", "--json"}));
    EXPECT_EQ(named["level"], std::get<1>(golden.at("2026-03-08 packs-1-2")));
}

TEST(DailyCommand, TheJsonAgreesWithItsLevel) {
    const Json puzzle = Json::parse(Daily({"--date", "2026-03-08", "--json"}));
    const auto blueprint =
        Game::Levels::LevelReader::Parse(puzzle["level"].get<std::string>(), "daily");
    EXPECT_EQ(puzzle["solution"], blueprint.metadata.solutionString);
    const std::string solution = puzzle["solution"];
    // Moves are separated by single spaces, so a solution of three moves has two spaces and counts
    // as 3.
    EXPECT_EQ(puzzle["optimal"], std::count(solution.begin(), solution.end(), ' ') + 1);
    EXPECT_EQ(puzzle["band"]["name"], "hard");
    EXPECT_GE(puzzle["difficulty"].get<double>(), puzzle["band"]["minDifficulty"].get<double>());
    EXPECT_EQ(puzzle["shortestUpToOrder"], 1);
    // More than half of the first moves must lose. Doubling avoids integer division: 5 of 9 passes
    // as 10 > 9, while 4 of 8 fails as 8 > 8.
    EXPECT_GT(2 * puzzle["losingFirstMoves"].get<int>(), puzzle["firstMoves"].get<int>());
    EXPECT_EQ(puzzle["seed"].get<std::string>().size(), 16u);
}

TEST(DailyCommand, TheTextNamesTheDayTheVersionAndTheLevel) {
    const std::string text = Daily({"--date", "2026-03-02"});
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("daily puzzle of 2026-03-02, a Monday: gentle", 0), 0u) << text;
    EXPECT_NE(text.find("generator version " +
                        std::to_string(Game::Solver::DAILY_GENERATOR_VERSION) + ", seed "),
              std::string::npos);
    // The newlines on both sides require the level to stand complete on a line of its own.
    EXPECT_NE(text.find("\n" + std::get<1>(Golden().at("2026-03-02 all")) + "\n"),
              std::string::npos)
        << text;
}

// Without --date the day is today in UTC by the process's clock service.
TEST(DailyCommand, DefaultsToTodayInUtcByTheClockService) {
    // 1772409600 seconds after the Unix epoch is the midnight that begins 2 March 2026 in UTC.
    // Taking one tick off lands on the last tick of 1 March, so Advance(1) below crosses the day
    // boundary exactly.
    auto clock = std::make_shared<Burrow::Testing::FakeClock>(
        Engine::UNIX_EPOCH_TICKS + 1772409600LL * 10'000'000 - 1);  // 2026-03-01 23:59:59.9999999
    // Starts from the current services so that nothing but the clock differs. The test keeps its
    // own pointer to the clock and can move it while it is installed.
    Engine::Services services = Engine::Services::Current();
    services.clock = clock;
    Engine::ScopedServices scoped(services);
    EXPECT_EQ(Json::parse(Daily({"--json"}))["date"], "2026-03-01");
    clock->Advance(1);
    EXPECT_EQ(Json::parse(Daily({"--json"}))["date"], "2026-03-02");
}

// One creature's life in a form that both the replay and the solver's tracker can fill. x and z
// are where it started or hatched, and hatchedAtMove is the zero-based move, or -1 for a creature
// there from the start. The defaulted comparison covers every field, which lets two lists be
// sorted and compared whole.
struct Creature {
    int x, z, type, hatchedAtMove;
    bool moved;
    auto operator<=>(const Creature&) const = default;
};

bool Has(const Json& legs, const char* leg) {
    return std::find(legs.begin(), legs.end(), leg) != legs.end();
}

// The creatures of a replay, each followed by its own scene object's moves: the sequences of a
// swipe say where each piece went, all of them at once.
std::vector<Creature> CreaturesOfReplay(const Game::Levels::LevelBlueprint& blueprint,
                                        const Json& replay) {
    std::vector<Creature> creatures;
    std::map<std::pair<int, int>, int> at;  // cell -> creature, or -1 - egg for an egg
    std::vector<int> eggTypes;
    for (const auto& c : blueprint.characters) {
        at[{c.x, c.z}] = static_cast<int>(creatures.size());
        creatures.push_back({c.x, c.z, static_cast<int>(c.type), -1, false});
    }
    for (const auto& e : blueprint.eggs) {
        // Eggs are numbered below zero, the first as -1 and the second as -2, so the sign alone
        // tells an egg from a creature index.
        at[{e.x, e.z}] = -1 - static_cast<int>(eggTypes.size());
        eggTypes.push_back(static_cast<int>(e.characterType));
    }
    const Json& moves = replay["moves"];
    for (std::size_t m = 0; m < moves.size(); ++m) {
        // Looks up every moving piece before the map changes. If one creature goes from 1,1 to 2,1
        // while another goes from 2,1 to 3,1, writing the first move at once would overwrite the
        // second creature's entry.
        std::vector<std::pair<int, const Json*>> moving;
        for (const Json& sequence : moves[m]["sequences"]) {
            const std::pair<int, int> origin{sequence["origin"][0], sequence["origin"][1]};
            EXPECT_EQ(at.count(origin), 1u) << "nobody on " << sequence.dump();
            moving.emplace_back(at[origin], &sequence);
        }
        // All origins are cleared before any destination is written; clearing them one by one
        // would erase a piece that had just arrived on a cell another piece left.
        for (const Json& sequence : moves[m]["sequences"]) {
            at.erase({sequence["origin"][0], sequence["origin"][1]});
        }
        for (auto [piece, sequence] : moving) {
            const std::pair<int, int> origin{(*sequence)["origin"][0], (*sequence)["origin"][1]};
            const std::pair<int, int> destination{(*sequence)["destination"][0],
                                                  (*sequence)["destination"][1]};
            const Json& legs = (*sequence)["legs"];
            // The egg's negative number gives way to the index of a new creature, whose cell is
            // the egg's origin. Hatching by itself does not count as moving; the check below still
            // needs a change of cell or an exit.
            if ((*sequence)["kind"] == "hatch") {
                piece = static_cast<int>(creatures.size());
                creatures.push_back(
                    {origin.first, origin.second, (*sequence)["type"], static_cast<int>(m), false});
            }
            // A piece that reached a goal or fell has left the board. It counts as moved even if
            // its origin and destination are equal, and it is not put back in the map, so a later
            // sequence cannot pick it up.
            const bool gone = Has(legs, "GOAL_REACHED") || Has(legs, "FALL");
            // The sign check keeps eggs out: a pushed egg changes its cell in the map but has no
            // creature record to mark.
            if (piece >= 0 && (origin != destination || gone)) {
                creatures[piece].moved = true;
            }
            if (!gone) {
                at[destination] = piece;
            }
        }
    }
    return creatures;
}

// Follows the solver's own solution on the compact board and copies the result into the struct
// used for the replay, so the two accounts can be compared directly.
std::vector<Creature> CreaturesOfTracker(const Game::Solver::DailyPuzzle& puzzle) {
    const Game::Solver::CompactBoard board(puzzle.layout);
    std::vector<Creature> creatures;
    for (const auto& c : Game::Solver::TrackCreatures(board, puzzle.analysis.solution)) {
        creatures.push_back({c.x, c.z, c.type, c.hatchedAtMove, c.moved});
    }
    return creatures;
}

// The real game plays each puzzle of two weeks, one with every kind and one with those of a new
// player, to completion in exactly its optimal length, the
// budget it starts with; followed by their own scene objects, every creature moves, as the
// solver's tracker says.
TEST(DailyCommand, TwoWeeksOfPuzzlesPlayThroughInTheGameWithEveryCreatureMoving) {
    Burrow::Testing::TempDirectory directory;
    App::ReplayGame game(Shipped());
    for (int day = 0; day < 14; ++day) {
        Game::Solver::DailyRequest request;
        // Counts from Monday 2 March 2026, so the restricted kinds begin on 9 March, at day 7.
        request.date = CalendarDate(2026, 3, 2).AddDays(day);
        if (day >= 7) {
            request.kinds = {0, 1, 2, 3, 6, 7};  // snail to beetle: packs 1 and 2
        }
        SCOPED_TRACE(request.date.Iso());
        const Game::Solver::DailyPuzzle puzzle = Game::Solver::MakeDailyPuzzle(request);
        const auto path = directory.Path() / (request.date.Iso() + ".json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the replay opens it.
        std::ofstream(path) << Game::Levels::LevelWriter::Write(puzzle.blueprint);

        std::ostringstream out;
        // Fatal on failure, because the output of a failed replay could not be relied on to parse
        // as the JSON read next.
        ASSERT_EQ(game.Replay({path.string(), "--json", "--check"}, out), 0) << out.str();
        const Json replay = Json::parse(out.str());
        const Json& moves = replay["moves"];
        ASSERT_EQ(static_cast<int>(moves.size()), puzzle.OptimalLength());
        EXPECT_EQ(moves.back()["phase"], "LEVEL_COMPLETED");
        // Together with the length check, this shows that the starting budget equals the optimal
        // length, with no move to spare.
        EXPECT_EQ(moves.back()["movesLeft"], 0);

        std::vector<Creature> inGame = CreaturesOfReplay(puzzle.blueprint, replay);
        std::vector<Creature> tracked = CreaturesOfTracker(puzzle);
        // The two lists are not required to name the creatures in the same order, so both are
        // sorted before the comparison.
        std::sort(inGame.begin(), inGame.end());
        std::sort(tracked.begin(), tracked.end());
        EXPECT_EQ(inGame, tracked);
        for (const Creature& c : inGame) {
            EXPECT_TRUE(c.moved) << "the creature of type " << c.type << " on " << c.x << "," << c.z
                                 << " never moves";
        }
    }
}

// The board picture of the scene fixture for a blueprint's platforms and pieces.
std::string Picture(const Game::Levels::LevelBlueprint& blueprint) {
    // Indexed by the numeric creature type, so the letters must stay in the order of that
    // enumeration.
    static constexpr char LETTERS[] = "sphlbmcer";
    int width = 0;
    int height = 0;
    // Coordinates start at 1, so the largest x and z are the board's width and height. At least
    // one platform is needed, since a width of 0 would make the row length below negative.
    for (const auto& p : blueprint.platforms) {
        width = std::max(width, p.x);
        height = std::max(height, p.z);
    }
    // Cells take every second character with a blank between them: a width of 3 gives rows of 5
    // characters with cells at 0, 2 and 4.
    std::vector<std::string> rows(height, std::string(2 * width - 1, ' '));
    for (auto& row : rows) {
        for (int x = 0; x < width; ++x) {
            row[2 * x] = '_';
        }
    }
    // The top row of the picture has the highest z. On a board 4 high, cell 3,1 is character 4 of
    // rows[3], the last row.
    auto cell = [&](int x, int z) -> char& { return rows[height - z][2 * (x - 1)]; };
    // Platforms go in first because pieces are written over them; a creature or egg on a goal
    // hides its G.
    for (const auto& p : blueprint.platforms) {
        cell(p.x, p.z) = p.goal ? 'G' : '.';
    }
    for (const auto& c : blueprint.characters) {
        cell(c.x, c.z) = LETTERS[static_cast<int>(c.type)];
    }
    for (const auto& e : blueprint.eggs) {
        cell(e.x, e.z) = static_cast<char>('0' + static_cast<int>(e.characterType));
    }
    std::string picture;
    for (const auto& row : rows) {
        picture += row + "\n";
    }
    return picture;
}

void ExpectWhollyOnAnUprightPhone(const std::string& picture) {
    SCOPED_TRACE(picture);
    TestSupport::SceneFixture game({picture, "", 0});
    // The size is set after the scene has started, so one frame runs before the camera is read,
    // giving the game a chance to respond to the new screen.
    Engine::Screen::SetResolution(540, 960);
    game.Frames(1);
    const Engine::Camera& camera = *Engine::Camera::Main();
    for (Game::Slots::Slot* cell : game.Cells()) {
        // Cells without a platform have no tile to show and may lie off the screen.
        if (!cell->HasPlatform()) {
            continue;
        }
        // A tile reaches half a unit from its centre on the plane y = 0, so cell 2,3 has corners
        // at x 1.5 and 2.5 and z 2.5 and 3.5. Checking the centre alone would miss a tile cut off
        // at the edge.
        for (const glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f),
                                       glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)}) {
            const glm::vec3 at = camera.WorldToScreenPoint(
                glm::vec3(static_cast<float>(cell->x), 0, static_cast<float>(cell->z)) + corner);
            EXPECT_GE(at.x, 0.0f) << cell->x << "," << cell->z;
            EXPECT_LE(at.x, 540.0f) << cell->x << "," << cell->z;
            EXPECT_GE(at.y, 0.0f) << cell->x << "," << cell->z;
            EXPECT_LE(at.y, 960.0f) << cell->x << "," << cell->z;
        }
    }
}

// The largest board the rules let through, and a week of puzzles, as the game's camera frames
// them on a phone held upright.
TEST(DailyCommand, TheGamesCameraShowsEveryTileOnAPhoneHeldUpright) {
    std::string full;
    for (int z = 0; z < Game::Solver::UPRIGHT_MAX_ROWS; ++z) {
        // Same layout as in Picture: cells on the even characters, blanks between, and no trailing
        // blank.
        std::string row(2 * Game::Solver::UPRIGHT_MAX_COLUMNS - 1, ' ');
        for (int x = 0; x < Game::Solver::UPRIGHT_MAX_COLUMNS; ++x) {
            row[2 * x] = '.';
        }
        full += row + "\n";
    }
    // The creature goes on the first cell of the top row and the goal on the last cell of the
    // bottom row. The final character is a newline, so that cell is at size - 2.
    full[0] = 's';
    full[full.size() - 2] = 'G';
    ExpectWhollyOnAnUprightPhone(full);
    for (int day = 0; day < 7; ++day) {
        Game::Solver::DailyRequest request;
        request.date = CalendarDate(2026, 3, 2).AddDays(day);
        ExpectWhollyOnAnUprightPhone(Picture(Game::Solver::MakeDailyPuzzle(request).blueprint));
    }
}

}  // namespace
