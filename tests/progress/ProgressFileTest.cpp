/*
 * Pins down the JSON form of the progress record, which has to stay readable across changes.
 * Records are turned into text with ToJson and back with FromJson, which accepts keys in a
 * different order and unknown keys but throws ProgressFormatError for anything that is not a
 * complete record. Copies are checked for independence from their source.
 */
#include "progress/ProgressFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::Persistence::LevelId;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressFormatError;
using Game::Persistence::RegeneratingItemStatus;

// The completed levels are deliberately out of order, since their order has to survive a round
// trip, and the depletion time needs more than 32 bits.
ProgressFile Rich() {
    return {LevelId(2, 7), {LevelId(1, 20), LevelId(3, 1), LevelId(2, 6)},
            1234,          RegeneratingItemStatus(0, 638'400'000'000'000'000),
            true,          false};
}

TEST(ProgressFile, TextFormIsCompactWithKeysInDeclarationOrder) {
    const ProgressFile fresh(LevelId::FirstLevel(), {}, 0, RegeneratingItemStatus(3, 0), false,
                             false);
    // Compares the exact text, so a space, a reordered key or a list left out when empty would
    // fail.
    EXPECT_EQ(fresh.ToJson(),
              R"({"currentLevel":{"packNo":1,"levelNo":1},"completedLevels":[],"coins":0,)"
              R"("videoHints":{"remaining":3,"depletionTime":0},"ratedGame":false,)"
              R"("visitedFacebookPage":false})");
    EXPECT_EQ(Rich().ToJson(),
              R"({"currentLevel":{"packNo":2,"levelNo":7},"completedLevels":[{"packNo":1,)"
              R"("levelNo":20},{"packNo":3,"levelNo":1},{"packNo":2,"levelNo":6}],"coins":1234,)"
              R"("videoHints":{"remaining":0,"depletionTime":638400000000000000},)"
              R"("ratedGame":true,"visitedFacebookPage":false})");
    EXPECT_EQ(ProgressFile::FromJson(Rich().ToJson()), Rich());
}

TEST(ProgressFile, CopySharesNothingWithTheSource) {
    ProgressFile live = Rich();
    const ProgressFile snapshot = live.Copy();
    // Alters an existing entry as well as adding one, because a copy that shared its entries could
    // still have a list of its own.
    live.completedLevels[0].levelNo = 99;
    live.completedLevels.push_back(LevelId(4, 1));
    live.currentLevel.levelNo = 8;
    live.videoHints.TopUp(3);
    EXPECT_EQ(snapshot, Rich());
}

TEST(ProgressFile, ReadingMatchesKeysByNameAndSkipsUnknownOnes) {
    // The unknown keys hold a nested list and a null, which must be skipped whole. Negative coins
    // are accepted, as the reader checks types and integer limits rather than game rules. The
    // depletion time is the largest int64, which a detour through double could not represent
    // exactly.
    const ProgressFile read = ProgressFile::FromJson(
        R"({ "visitedFacebookPage": true, "extra": [1, {"x": 2}], "coins": -5,)"
        R"( "ratedGame": false, "videoHints": {"depletionTime": 9223372036854775807,)"
        R"( "remaining": 2, "more": null}, "completedLevels": [],)"
        R"( "currentLevel": {"levelNo": 3, "packNo": 1}})");
    EXPECT_EQ(read, ProgressFile(LevelId(1, 3), {}, -5,
                                 RegeneratingItemStatus(2, 9223372036854775807), false, true));
}

TEST(ProgressFile, TextThatIsNotTheRecordIsRejected) {
    const std::string good = Rich().ToJson();
    // Replaces the first match in a good text, so each case built with it is wrong in one place.
    // The check on the position reports a pattern that no longer occurs in the text.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The number cases lie one step outside their type: coins may go up to 2147483647, so
    // 2147483648 must fail. Where completedLevels becomes an object, the remaining entries move to
    // an unknown key "x", so the text stays valid JSON and only the type is wrong.
    const std::vector<std::string> cases = {
        "",
        "not json",
        good.substr(0, good.size() - 1),
        good + "x",
        "[]",
        "null",
        with(R"("coins":1234,)", ""),                             // missing key
        with(R"("coins":1234)", R"("coins":"1234")"),             // wrong type
        with(R"("coins":1234)", R"("coins":12.5)"),               // not an integer
        with(R"("coins":1234)", R"("coins":2147483648)"),         // above int32
        with(R"("coins":1234)", R"("coins":-2147483649)"),        // below int32
        with(R"(638400000000000000)", R"(9223372036854775808)"),  // above int64
        with(R"("ratedGame":true)", R"("ratedGame":1)"),
        with(R"("completedLevels":[{"packNo":1,"levelNo":20},)", R"("completedLevels":{},"x":[)"),
        with(R"({"packNo":3,"levelNo":1})", R"(3)"),             // entry not an object
        with(R"({"packNo":2,"levelNo":7})", R"({"packNo":2})"),  // inner key missing
        with(R"("videoHints":{"remaining":0,)", R"("videoHints":{)"),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW(ProgressFile::FromJson(cases[i]), ProgressFormatError)
            << "case " << i << ": " << cases[i];
    }
}

}  // namespace
