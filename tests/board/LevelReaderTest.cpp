/*
 * Runs level text through LevelReader and checks what it accepts, what it refuses and how it words
 * each refusal. Most tests start from ValidLevel, change one thing in the JSON tree and turn it
 * back into text, so that the whole path from parser to board rules is exercised. Every refusal
 * has to arrive as a LevelFormatError that begins with the source name the caller gave. The later
 * tests read through the resource folder and the file system, and finally compare the shipped
 * levels with the output of LevelWriter.
 */
#include "board/LevelReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "board/BoardTestServices.h"
#include "board/LevelFormatError.h"
#include "board/LevelWriter.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/Excerpt.h"

namespace {

using namespace Game::Levels;
using Json = nlohmann::ordered_json;
using Tolvik::Levels::Core::LevelId;

// A small valid level: a 3 by 2 block of platforms with a goal, a wall, a creature and an egg.
Json ValidLevel() {
    // Many expected messages depend on these numbers. Platforms reach x 3 and z 2, and with the
    // empty ring around them the board has columns 0..4 and rows 0..3. There are six platforms, so
    // one that a test appends gets index 6. The keys stand in the order the writer uses, which the
    // round trip relies on.
    return Json::parse(R"({
        "platforms": [{"x":1,"z":1,"goal":false},{"x":2,"z":1,"goal":false},{"x":3,"z":1,"goal":true},
                      {"x":1,"z":2,"goal":false},{"x":2,"z":2,"goal":false},{"x":3,"z":2,"goal":false}],
        "walls": [{"x1":2,"z1":1,"x2":2,"z2":2}],
        "characters": [{"x":1,"z":1,"type":1}],
        "eggs": [{"x":2,"z":2,"characterType":8}],
        "metadata": {"solutionString":"1,1,E","pointerCount":1}
    })");
}

TEST(LevelReader, ParsesEveryRecordOfTheFormat) {
    const LevelBlueprint blueprint = LevelReader::Parse(ValidLevel().dump(), "test");
    ASSERT_EQ(blueprint.platforms.size(), 6u);
    EXPECT_TRUE(blueprint.platforms[2].goal);
    EXPECT_EQ(blueprint.platforms[5].x, 3);
    EXPECT_EQ(blueprint.platforms[5].z, 2);
    ASSERT_EQ(blueprint.walls.size(), 1u);
    EXPECT_EQ(blueprint.walls[0].z2, 2);
    ASSERT_EQ(blueprint.characters.size(), 1u);
    // The file stores creature types as numbers: 1 is SPIDER here, and 8 in the egg is COCKROACH.
    EXPECT_EQ(blueprint.characters[0].type, CharacterType::SPIDER);
    ASSERT_EQ(blueprint.eggs.size(), 1u);
    EXPECT_EQ(blueprint.eggs[0].characterType, CharacterType::COCKROACH);
    EXPECT_EQ(blueprint.metadata.solutionString, "1,1,E");
    EXPECT_EQ(blueprint.metadata.pointerCount, 1);
}

TEST(LevelReader, WriterAndReaderRoundTripInKeyOrder) {
    const LevelBlueprint blueprint = LevelReader::Parse(ValidLevel().dump(), "test");
    // Compares text, not values, so key order and the compact form without spaces or a final
    // newline are part of the format.
    EXPECT_EQ(LevelWriter::Write(blueprint), ValidLevel().dump());
}

// A named edit that must leave the level readable. The change works in place on a fresh
// ValidLevel, and the name only serves to identify the case in a failure.
struct Accepted {
    const char* name;
    std::function<void(Json&)> change;
};

TEST(LevelReader, AcceptsWhatTheFormatAllows) {
    const Accepted cases[] = {
        {"keys in another order, extra keys ignored",
         [](Json& j) {
             // Json here keeps keys in insertion order, so a new object has to be filled in the
             // wanted order; assigning to existing keys would leave them where they are.
             Json reordered = Json::object();
             reordered["metadata"] = j["metadata"];
             reordered["eggs"] = j["eggs"];
             reordered["characters"] = j["characters"];
             reordered["walls"] = j["walls"];
             reordered["platforms"] = j["platforms"];
             reordered["comment"] = "by hand";
             j = reordered;
         }},
        {"empty lists", [](Json& j) { j["walls"] = j["characters"] = j["eggs"] = Json::array(); }},
        {"records on the empty ring",
         [](Json& j) {
             // (0, 0) and (4, 3) are opposite corners of the ring. The wall runs from the platform
             // at (3, 1) to the ring cell (4, 1). With the level's own records that makes two
             // characters and two eggs, still below the limit of six.
             j["characters"].push_back({{"x", 0}, {"z", 0}, {"type", 0}});
             j["eggs"].push_back({{"x", 4}, {"z", 3}, {"characterType", 0}});
             j["walls"].push_back({{"x1", 3}, {"z1", 1}, {"x2", 4}, {"z2", 1}});
         }},
        {"smallest coordinate above 1",
         [](Json& j) {
             // Platforms now start at x 3, so the reader accepts a level that is not standardized.
             // The character stays at x 1, two columns away from the nearest platform, and is
             // still on the board.
             for (Json& p : j["platforms"]) p["x"] = p["x"].get<int>() + 2;
         }},
        {"platform at the largest coordinate",
         [](Json& j) {
             // 64 itself is allowed, and the platforms need not be connected: everything between
             // the block and this one stays empty.
             j["platforms"].push_back({{"x", 64}, {"z", 64}, {"goal", false}});
         }},
        {"no solution",
         [](Json& j) {
             j["metadata"] = {{"solutionString", ""}, {"pointerCount", 0}};
         }},
        {"pointers for the whole solution",
         [](Json& j) {
             // The pointer count may equal the number of moves, here 2 and 2; one more is refused
             // in the test below.
             j["metadata"] = {{"solutionString", "1,1,E 2,1,N"}, {"pointerCount", 2}};
         }},
        {"pieces after a move's third ignored",
         [](Json& j) { j["metadata"]["solutionString"] = "1,1,E,extra"; }},
        // Without a solution the pointers show nothing, whatever the count.
        {"pointers without a solution",
         [](Json& j) {
             j["metadata"] = {{"solutionString", ""}, {"pointerCount", 3}};
         }},
    };
    for (const Accepted& c : cases) {
        // Each case gets its own copy, so one change can't influence the next.
        Json level = ValidLevel();
        c.change(level);
        EXPECT_NO_THROW(LevelReader::Parse(level.dump(), "level 1-1")) << c.name;
    }
}

// A named input that must be refused. The text is a function so that large inputs are built only
// when their case runs and are freed before the next one.
struct Rejected {
    const char* name;
    std::function<std::string()> text;
    const char* problem;  // expected part of the message
};

// Makes a text builder that applies one edit to a fresh ValidLevel. The edit is captured by value
// because the returned function outlives this call's parameter.
std::function<std::string()> Changed(std::function<void(Json&)> change) {
    return [change] {
        Json level = ValidLevel();
        change(level);
        return level.dump();
    };
}

std::function<std::string()> Text(const char* text) {
    // Only the pointer is captured, so the argument must outlive the returned function, as a
    // string literal does.
    return [text] { return std::string(text); };
}

TEST(LevelReader, BadLevelDataRaisesLevelFormatErrorNamingTheLevel) {
    // Each case breaks one rule, and its expected text is a part of the message, often with the
    // index of the bad record. Some texts are incomplete levels on purpose: the number overflow
    // and the repeated key must be reported before any missing key. In the nesting case the outer
    // object counts as a level too, so 64 brackets inside it make 65.
    const Rejected cases[] = {
        {"malformed JSON", Text(R"({"platforms": [)"), "malformed JSON: "},
        {"empty text", Text(""), "malformed JSON: "},
        {"trailing garbage", [] { return ValidLevel().dump() + "}"; }, "malformed JSON: "},
        {"number beyond a double", Text(R"({"platforms": [{"x": 1e400}]})"),
         "malformed JSON: number overflow parsing '1e400'"},
        {"not an object", Text("[1, 2]"), "expected a JSON object at the top level, found array"},
        {"missing platforms", Changed([](Json& j) { j.erase("platforms"); }),
         "missing top-level key \"platforms\""},
        {"missing walls", Changed([](Json& j) { j.erase("walls"); }),
         "missing top-level key \"walls\""},
        {"missing characters", Changed([](Json& j) { j.erase("characters"); }),
         "missing top-level key \"characters\""},
        {"missing eggs", Changed([](Json& j) { j.erase("eggs"); }),
         "missing top-level key \"eggs\""},
        {"missing metadata", Changed([](Json& j) { j.erase("metadata"); }),
         "missing top-level key \"metadata\""},
        {"no platforms", Changed([](Json& j) { j["platforms"] = Json::array(); }), "no platforms"},
        {"two platforms on one cell", Changed([](Json& j) {
             // The cell alone decides, although the goal flag differs from that of platforms[1].
             j["platforms"].push_back({{"x", 2}, {"z", 1}, {"goal", true}});
         }),
         "two platforms on cell (2, 1): platforms[1] and platforms[6]"},
        {"character beyond the last column", Changed([](Json& j) { j["characters"][0]["x"] = 5; }),
         "characters[0] at (5, 1) lies outside the board (columns 0..4, rows 0..3)"},
        {"character below row 0", Changed([](Json& j) { j["characters"][0]["z"] = -1; }),
         "characters[0] at (1, -1) lies outside the board"},
        {"egg beyond the last row", Changed([](Json& j) { j["eggs"][0]["z"] = 4; }),
         "eggs[0] at (2, 4) lies outside the board"},
        {"wall end outside", Changed([](Json& j) {
             // The first end is on the ring and fine; x 5 is one past the last column, and one end
             // outside is enough to refuse the wall.
             j["walls"][0] = {{"x1", 4}, {"z1", 1}, {"x2", 5}, {"z2", 1}};
         }),
         "walls[0] from (4, 1) to (5, 1) lies outside the board"},
        {"wall across a corner", Changed([](Json& j) {
             // A wall's ends must be exactly one step apart along one axis. This one steps along
             // both, and the next two cases have a distance of zero and of two.
             j["walls"][0] = {{"x1", 1}, {"z1", 1}, {"x2", 2}, {"z2", 2}};
         }),
         "walls[0] from (1, 1) to (2, 2) does not stand between two neighbouring cells"},
        {"wall on one cell", Changed([](Json& j) {
             j["walls"][0] = {{"x1", 1}, {"z1", 1}, {"x2", 1}, {"z2", 1}};
         }),
         "does not stand between two neighbouring cells"},
        {"wall two cells long", Changed([](Json& j) {
             j["walls"][0] = {{"x1", 1}, {"z1", 1}, {"x2", 3}, {"z2", 1}};
         }),
         "does not stand between two neighbouring cells"},
        {"unknown creature type", Changed([](Json& j) { j["characters"][0]["type"] = 9; }),
         "characters[0].type: unknown creature type 9 (known: 0..8)"},
        {"negative creature type", Changed([](Json& j) { j["characters"][0]["type"] = -1; }),
         "characters[0].type: unknown creature type -1"},
        {"unknown egg type", Changed([](Json& j) { j["eggs"][0]["characterType"] = 12; }),
         "eggs[0].characterType: unknown creature type 12"},
        {"platform at x 0", Changed([](Json& j) { j["platforms"][0]["x"] = 0; }),
         "platforms[0] at (0, 1): platform coordinates start at 1"},
        {"platform at z below 0", Changed([](Json& j) { j["platforms"][3]["z"] = -3; }),
         "platforms[3] at (1, -3): platform coordinates start at 1"},
        {"platform above 64", Changed([](Json& j) {
             // One past the largest allowed coordinate, which is accepted in the test above.
             j["platforms"].push_back({{"x", 65}, {"z", 1}, {"goal", false}});
         }),
         "platforms[6] at (65, 1): coordinates above 64 are not supported"},
        {"platform far away", Changed([](Json& j) { j["platforms"][0]["z"] = 2000000000; }),
         "coordinates above 64"},
        {"platform without goal", Changed([](Json& j) { j["platforms"][4].erase("goal"); }),
         "platforms[4]: missing key \"goal\""},
        {"wall without z2", Changed([](Json& j) { j["walls"][0].erase("z2"); }),
         "walls[0]: missing key \"z2\""},
        {"character without type", Changed([](Json& j) { j["characters"][0].erase("type"); }),
         "characters[0]: missing key \"type\""},
        {"egg without characterType", Changed([](Json& j) { j["eggs"][0].erase("characterType"); }),
         "eggs[0]: missing key \"characterType\""},
        {"metadata without pointerCount",
         Changed([](Json& j) { j["metadata"].erase("pointerCount"); }),
         "metadata: missing key \"pointerCount\""},
        {"metadata without solutionString",
         Changed([](Json& j) { j["metadata"].erase("solutionString"); }),
         "metadata: missing key \"solutionString\""},
        {"coordinate as text", Changed([](Json& j) { j["platforms"][0]["x"] = "1"; }),
         "platforms[0].x: expected an integer, found string"},
        {"coordinate as fraction", Changed([](Json& j) { j["characters"][0]["z"] = 1.5; }),
         "characters[0].z: expected an integer, found number"},
        {"coordinate out of 32-bit range",
         Changed([](Json& j) { j["platforms"][0]["x"] = 4294967297LL; }),
         "platforms[0].x: integer out of range: 4294967297"},
        {"negative coordinate out of 32-bit range",
         Changed([](Json& j) { j["eggs"][0]["x"] = -4294967297LL; }),
         "eggs[0].x: integer out of range: -4294967297"},
        {"goal as a number", Changed([](Json& j) { j["platforms"][0]["goal"] = 1; }),
         "platforms[0].goal: expected true or false, found number"},
        {"solution as a number", Changed([](Json& j) { j["metadata"]["solutionString"] = 3; }),
         "metadata.solutionString: expected a string, found number"},
        {"pointerCount as text", Changed([](Json& j) { j["metadata"]["pointerCount"] = "0"; }),
         "metadata.pointerCount: expected an integer, found string"},
        {"negative pointerCount", Changed([](Json& j) { j["metadata"]["pointerCount"] = -1; }),
         "metadata.pointerCount is negative: -1"},
        {"pointerCount beyond the solution",
         Changed([](Json& j) { j["metadata"]["pointerCount"] = 2; }),
         "metadata.pointerCount 2 is larger than the solution, which has 1 moves"},
        {"two spaces between solution moves",
         Changed([](Json& j) { j["metadata"]["solutionString"] = "1,1,E  2,1,N"; }),
         "metadata.solutionString: Bad move 2 \"\": Not an integer: \"\""},
        {"space after the last solution move",
         Changed([](Json& j) { j["metadata"]["solutionString"] = "1,1,E "; }),
         "metadata.solutionString: Bad move 2 \"\": Not an integer"},
        {"solution move without direction",
         Changed([](Json& j) { j["metadata"]["solutionString"] = "1,1,E 2,1"; }),
         "metadata.solutionString: Bad move 2 \"2,1\": Too few parts in move: \"2,1\""},
        {"solution move with a lower-case direction",
         Changed([](Json& j) { j["metadata"]["solutionString"] = "1,1,n"; }),
         "Bad move 1 \"1,1,n\": Couldn't find Direction with name: n"},
        {"solution move with a word for x",
         Changed([](Json& j) { j["metadata"]["solutionString"] = "one,1,E"; }),
         "Bad move 1 \"one,1,E\": Not an integer: \"one\""},
        {"platforms not a list", Changed([](Json& j) { j["platforms"] = Json::object(); }),
         "platforms: expected an array, found object"},
        {"record not an object", Changed([](Json& j) { j["walls"][0] = 7; }),
         "walls[0]: expected an object, found number"},
        {"metadata not an object", Changed([](Json& j) { j["metadata"] = Json::array(); }),
         "metadata: expected an object, found array"},
        // Limits that keep huge counts from stalling the board.
        {"two characters on one cell", Changed([](Json& j) {
             // Shares its cell with the level's own character but has another type, so only the
             // cell can cause the refusal.
             j["characters"].push_back({{"x", 1}, {"z", 1}, {"type", 0}});
         }),
         "two characters on cell (1, 1): characters[0] and characters[1]"},
        {"two eggs on one cell, on the ring", Changed([](Json& j) {
             // The level's own egg is at (2, 2), so the clash is between the two added here,
             // eggs[1] and eggs[2]. Ring cells follow the same rule as platform cells.
             j["eggs"].push_back({{"x", 0}, {"z", 3}, {"characterType", 0}});
             j["eggs"].push_back({{"x", 0}, {"z", 3}, {"characterType", 1}});
         }),
         "two eggs on cell (0, 3): eggs[1] and eggs[2]"},
        {"the same wall twice", Changed([](Json& j) { j["walls"].push_back(j["walls"][0]); }),
         "two walls between (2, 1) and (2, 2): walls[0] and walls[1]"},
        {"the same wall written from its other end", Changed([](Json& j) {
             // The same wall with its ends swapped, so the comparison has to ignore which end
             // comes first. The message gives the ends as the later wall writes them.
             j["walls"].push_back({{"x1", 2}, {"z1", 2}, {"x2", 2}, {"z2", 1}});
         }),
         "two walls between (2, 2) and (2, 1): walls[0] and walls[1]"},
        {"more characters and eggs than platforms", Changed([](Json& j) {
             // Five characters along row 3 plus the original one make 6, and with the one egg that
             // is 7 for 6 platforms. They stand on separate ring cells, so neither the duplicate
             // rule nor the board bounds can refuse them first.
             for (int x = 0; x <= 4; ++x) {
                 j["characters"].push_back({{"x", x}, {"z", 3}, {"type", 0}});
             }
         }),
         "6 characters and 1 eggs, more than the 6 platforms"},
        {"more than 4096 platforms", Changed([](Json& j) {
             j["platforms"] = Json::array();
             // Coordinates 1 to 64 on both axes give 64 * 64 = 4096 cells, and this is one more.
             // All of them share cell (1, 1), yet the count is what must be reported, so it has to
             // be checked before the search for duplicates.
             for (int i = 0; i < 4097; ++i) {
                 j["platforms"].push_back({{"x", 1}, {"z", 1}, {"goal", false}});
             }
         }),
         "4097 platforms, more than the 4096 a board can hold"},
        {"nested deeper than 64 levels",
         [] { return R"({"platforms":)" + std::string(64, '[') + std::string(64, ']') + "}"; },
         "malformed JSON: nested deeper than 64 levels"},
        {"megabytes of [", [] { return std::string(std::size_t{8} << 20, '['); },
         "malformed JSON: nested deeper than 64 levels"},
        {"a top-level key twice",
         [] {
             // Built as text because assigning to a key that a Json object already has would
             // overwrite it. The closing brace is cut off and a second "walls" entry is added
             // before a new one.
             std::string text = ValidLevel().dump();
             return text.substr(0, text.size() - 1) + R"(,"walls":[]})";
         },
         "malformed JSON: key \"walls\" appears twice in one object"},
        {"a record's key twice", Text(R"({"platforms":[{"x":1,"z":1,"goal":false,"x":2}]})"),
         "malformed JSON: key \"x\" appears twice in one object"},
    };
    for (const Rejected& c : cases) {
        try {
            LevelReader::Parse(c.text(), "level 2-15");
            // Records the failure and goes on, so one run shows every case that is wrongly
            // accepted.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const LevelFormatError& e) {
            // Only LevelFormatError is caught. An exception of another type, such as one from the
            // JSON library, leaves the loop and fails the test.
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("level 2-15: ")) << c.name << ": " << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.name << ": " << message;
            // The message stays on one line even when it passes on text from the JSON library.
            EXPECT_EQ(message.find('\n'), std::string::npos) << c.name << ": " << message;
            EXPECT_EQ(e.Source(), "level 2-15");
        }
    }
}

// A value the reader chokes on appears in the message cut at 80 characters, not in full.
TEST(LevelReader, MessagesCutAnOffendingValueAt80Characters) {
    // About a million characters, far more than a message may hold, so an uncut copy can't go
    // unnoticed.
    const std::string huge(std::size_t{1} << 20, 'q');
    const std::string digits(std::size_t{1} << 20, '9');
    // Each input brings the long value to another place: a whole move, a number inside a move, a
    // direction name, a JSON number, an unterminated string and a repeated key. The lambdas refer
    // to huge and digits by reference, which works because both are declared before this array and
    // live longer than it.
    const std::function<std::string()> texts[] = {
        Changed([&](Json& j) { j["metadata"]["solutionString"] = huge; }),
        Changed([&](Json& j) { j["metadata"]["solutionString"] = "1," + huge + ",E"; }),
        Changed([&](Json& j) { j["metadata"]["solutionString"] = "1,1," + huge; }),
        [&] { return R"({"platforms":[{"x":)" + digits + "}]}"; },
        [&] { return R"({"platforms":")" + huge; },
        [&] { return R"({"platforms":[{")" + huge + R"(":1,")" + huge + R"(":2}]})"; },
    };
    for (const auto& text : texts) {
        try {
            LevelReader::Parse(text(), "level 2-15");
            ADD_FAILURE() << "accepted";
        } catch (const LevelFormatError& e) {
            const std::string message = e.what();
            // One message can quote the value twice, as the whole move and again as its bad part,
            // so the limit leaves room for two cut excerpts and the words around them.
            EXPECT_LT(message.size(), 400u) << message;
            // The value's first 80 characters (a quote of the library's among them), then "…".
            const std::size_t ellipsis = message.find("…");
            // Has to stop the test here, because the lines below use the position as an index.
            ASSERT_NE(ellipsis, std::string::npos) << message;
            EXPECT_GE(ellipsis, 79u) << message;
            const char kept = message[ellipsis - 1];
            // The character before the cut must come from the long filler, which shows that the
            // excerpt ends inside the value.
            EXPECT_TRUE(kept == 'q' || kept == '9') << message;
        }
    }
    // Characters, not bytes: a cut never splits one.
    EXPECT_EQ(Engine::Excerpt(std::string(100, 'a'), 3), "aaa…");
    // Each é takes two bytes in UTF-8, so two characters keep four bytes. A cut counted in bytes
    // would leave only one of them.
    EXPECT_EQ(Engine::Excerpt("éééé", 2), "éé…");
    // A text exactly as long as the limit stays whole and gets no ellipsis.
    EXPECT_EQ(Engine::Excerpt("éé", 2), "éé");
}

// Code that catches std::runtime_error therefore also handles bad level data.
TEST(LevelReader, LevelFormatErrorIsARuntimeError) {
    EXPECT_THROW(LevelReader::Parse("{}", "x"), std::runtime_error);
}

TEST(LevelReader, ReadsResourcesByPackAndLevelNumber) {
    auto resources = std::make_shared<Engine::MemoryResourceFolder>();
    // The resource path is the folder name, the pack number and the level number, with no file
    // extension.
    resources->Add("Levels/2/15", ValidLevel().dump());
    // The null random source keeps the current one. Reads by LevelId use the folder installed
    // here, so this has to come before them.
    Engine::ScopedServices services(BoardTests::ServicesWith(nullptr, resources));

    EXPECT_EQ(LevelReader::ResourcePath(LevelId(2, 15)), "Levels/2/15");
    const Level level = LevelReader::ReadFromResources(LevelId(2, 15));
    EXPECT_EQ(level.id, LevelId(2, 15));
    EXPECT_EQ(level.blueprint.platforms.size(), 6u);

    try {
        LevelReader::ReadFromResources(LevelId(2, 16));
        ADD_FAILURE() << "missing level accepted";
    } catch (const LevelFormatError& e) {
        // For resources the source name is made from the id, "level 2-16". The message also gives
        // the path that was tried and the folder's own description, "(memory)".
        EXPECT_EQ(std::string(e.what()), "level 2-16: no level file \"Levels/2/16\" in (memory)");
    }

    // Adding after the services are installed works because the test and the services share one
    // folder.
    resources->Add("Levels/3/1", "{");
    EXPECT_THROW(
        {
            try {
                LevelReader::ReadFromResources(LevelId(3, 1));
            } catch (const LevelFormatError& e) {
                EXPECT_TRUE(std::string(e.what()).starts_with("level 3-1: malformed JSON: "));
                // The inner handler checks the wording, and rethrowing lets EXPECT_THROW still see
                // the exception type.
                throw;
            }
        },
        LevelFormatError);
}

TEST(LevelReader, FileSystemErrorsNameThePath) {
    const std::string good = std::string(BURROW_TEST_DATA) + "/levels/one-goal";
    EXPECT_EQ(LevelReader::ReadFromFileSystem(good).CountGoals(), 1);

    // Here the source name is the path itself. The second entry is the directory that holds the
    // level files: some platforms let a directory be opened and fail only on reading, and that
    // must end in the same kind of error.
    for (const std::string& path : {std::string(BURROW_TEST_DATA) + "/levels/no-such-level",
                                    std::string(BURROW_TEST_DATA) + "/levels",
                                    std::string(BURROW_TEST_DATA) + "/levels/two-on-one-cell"}) {
        try {
            LevelReader::ReadFromFileSystem(path);
            ADD_FAILURE() << path << " accepted";
        } catch (const LevelFormatError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(path + ": ")) << e.what();
        }
    }
}

// Every shipped level reads, is standardized and is stored exactly as the writer writes it.
TEST(LevelReader, ShippedLevelsAreValidAndStoredInTheFileFormat) {
    const std::filesystem::path root = std::filesystem::path(BURROW_SOURCE_ASSETS) / "Levels";
    int count = 0;
    // Goes through the pack folders below the root, so a new level is covered without a change
    // here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // README.md beside the packs holds the designers' notes.
        if (!entry.is_regular_file() || entry.path().extension() == ".md") {
            continue;
        }
        ++count;
        const std::string path = entry.path().string();
        // Adds the path to each failure reported in this round of the loop, since the checks below
        // don't name the level.
        SCOPED_TRACE(path);
        const LevelBlueprint blueprint = LevelReader::ReadFromFileSystem(path);
        // A smallest x and z of 1 mean that standardizing the level would move nothing.
        EXPECT_EQ(blueprint.GetPlatformMinX(), 1);
        EXPECT_EQ(blueprint.GetPlatformMinZ(), 1);
        EXPECT_GE(blueprint.CountGoals(), 1);
        // Binary mode stops line endings from being translated, so the comparison below sees the
        // stored bytes.
        std::ifstream file(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        // A level edited by hand fails here if it has indentation, a final newline or keys in
        // another order, even when its content is valid. Extra keys fail as well, because the
        // reader ignores them and the writer can't give them back.
        EXPECT_EQ(text, LevelWriter::Write(blueprint));
    }
    // Without this the test would pass on an empty folder, having checked nothing.
    EXPECT_GE(count, 3);
}

}  // namespace
