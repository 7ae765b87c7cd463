// The board feedback record: the shipped one reads, a record may leave fields out, and bad
// values are refused with the field named.
#include "presentation/BoardFeedback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/AssetFormatError.h"

namespace {

using Game::Assets::AssetFormatError;
using Game::Assets::BoardFeedback;

// Parses feedback records from text and compares them with a default-constructed BoardFeedback, or
// checks the message of the AssetFormatError thrown. The shipped file and the defaults in code
// hold the same numbers twice, so changing one without the other fails here. The remaining tests
// use short literals under the name f.json, which the parser puts into its messages.
TEST(BoardFeedback, TheShippedRecordIsTheDefault) {
    std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" + BoardFeedback::RECORD);
    std::stringstream text;
    text << file.rdbuf();
    const BoardFeedback shipped = BoardFeedback::Parse(text.str(), BoardFeedback::RECORD);
    const BoardFeedback defaults;
    EXPECT_EQ(shipped.refusalShakeSeconds, defaults.refusalShakeSeconds);
    EXPECT_EQ(shipped.refusalShakeDegrees, defaults.refusalShakeDegrees);
    EXPECT_EQ(shipped.refusalShakeCycles, defaults.refusalShakeCycles);
    EXPECT_EQ(shipped.pointerPulseSeconds, defaults.pointerPulseSeconds);
    EXPECT_EQ(shipped.pointerPulseScale, defaults.pointerPulseScale);
    EXPECT_EQ(shipped.cueHeightCells, defaults.cueHeightCells);
    EXPECT_EQ(shipped.cueDistanceCells, defaults.cueDistanceCells);
    EXPECT_EQ(shipped.cueAlpha, defaults.cueAlpha);
    EXPECT_EQ(shipped.cueChosenAlpha, defaults.cueChosenAlpha);
    EXPECT_EQ(shipped.cueChosenScale, defaults.cueChosenScale);
    EXPECT_EQ(shipped.cueMinimumDragCells, defaults.cueMinimumDragCells);
}

TEST(BoardFeedback, FieldsLeftOutKeepTheirDefaults) {
    const BoardFeedback read = BoardFeedback::Parse(R"({"cueAlpha": 0.5})", "f.json");
    // Exact comparison works because 0.5 has an exact binary form, so parsing cannot round it.
    EXPECT_EQ(read.cueAlpha, 0.5f);
    EXPECT_EQ(read.refusalShakeSeconds, BoardFeedback().refusalShakeSeconds);
}

TEST(BoardFeedback, BadRecordsNameTheField) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"[]", "f.json: record: expected an object"},
        {"{", "f.json: not valid JSON"},
        {R"({"cueColour": 1})", "cueColour: unknown field"},
        {R"({"cueAlpha": "0.5"})", "cueAlpha: expected a number"},
        {R"({"cueAlpha": 1.5})", "cueAlpha: expected 0 to 1"},
        {R"({"refusalShakeSeconds": 0})", "refusalShakeSeconds: expected above 0"},
        {R"({"pointerPulseScale": -1})", "pointerPulseScale: expected above 0"},
        {R"({"cueHeightCells": -0.1})", "cueHeightCells: expected 0 or more"},
        {R"({"cueDistanceCells": 1e300})", "cueDistanceCells"},
    };
    // In the last case 1e300 is valid JSON and fits a double but not a float, and only the field's
    // name is looked for in its message.
    for (const auto& c : cases) {
        try {
            BoardFeedback::Parse(c.text, "f.json");
            // Reached only when Parse returns normally. The failure is not fatal, so the remaining
            // cases still run; an exception of another type would end the whole test.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AssetFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
