/*
 * Checks LevelId as a plain value: stepping between levels, its numeric and text forms, equality
 * with a matching hash, and its JSON form. Pack and level number together make up the identity, so
 * swapping them gives a different id.
 */
#include "board/LevelId.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include <nlohmann/json.hpp>

namespace {

using Tolvik::Levels::Core::LevelId;

TEST(LevelId, StepsStayInThePackWithoutBounds) {
    // Previous goes below the first level without complaint, so a caller has to check the bounds
    // itself.
    EXPECT_EQ(LevelId::Of(1, 1).Previous(), LevelId(1, 0));
    EXPECT_EQ(LevelId::Of(3, 40).Next(), LevelId(3, 41));
    EXPECT_EQ(LevelId::FirstLevel(), LevelId(1, 1));
}

TEST(LevelId, AnalyticsIndexAndDebugOutput) {
    // Pack 1 yields the bare level number; later packs add pack times 1000, as in 2 * 1000 + 7 =
    // 2007.
    EXPECT_EQ(LevelId(1, 7).AnalyticsIndex(), 7);
    EXPECT_EQ(LevelId(2, 7).AnalyticsIndex(), 2007);
    EXPECT_EQ(LevelId(12, 1).AnalyticsIndex(), 12001);
    EXPECT_EQ(LevelId(10, 3).DebugOutput(), "10-3");
    EXPECT_EQ(LevelId(2, 15).DebugOutput(), "2-15");
}

TEST(LevelId, EqualityAndHashGoByTheNumbers) {
    const LevelId a(2, 15);
    const LevelId b = LevelId::Of(2, 15);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // 2 * 397 is 794, and 794 ^ 15 is 789.
    EXPECT_EQ(a.GetHashCode(), (2 * 397) ^ 15);
    EXPECT_NE(a, LevelId(15, 2));
    EXPECT_NE(a, LevelId(2, 16));
    // Wrap-around instead of overflow.
    EXPECT_EQ(LevelId(10000000, 1).GetHashCode(),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(10000000) * 397u ^ 1u));

    std::unordered_set<LevelId> completed{LevelId(1, 1), LevelId(1, 2)};
    EXPECT_EQ(completed.count(LevelId(1, 2)), 1u);
    EXPECT_EQ(completed.count(LevelId(2, 1)), 0u);
}

TEST(LevelId, CopyIsIndependent) {
    LevelId original(4, 5);
    LevelId copy = original.Copy();
    copy.levelNo = 6;
    EXPECT_EQ(original, LevelId(4, 5));
    EXPECT_EQ(copy, LevelId(4, 6));
}

TEST(LevelId, JsonFormHasTheTwoKeysInOrder) {
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys and put
    // levelNo first.
    const nlohmann::ordered_json json = LevelId(2, 15);
    EXPECT_EQ(json.dump(), R"({"packNo":2,"levelNo":15})");
    EXPECT_EQ(nlohmann::json::parse(R"({"levelNo":3,"packNo":9})").get<LevelId>(), LevelId(9, 3));
    EXPECT_EQ(nlohmann::ordered_json::parse(json.dump()).get<LevelId>(), LevelId(2, 15));
}

TEST(LevelId, JsonReadingRejectsMissingOrNonIntegerNumbers) {
    // A fraction must be refused rather than cut to 1, and an array does not stand in for the
    // object.
    for (const char* text : {R"({"packNo":1})", R"({"packNo":1,"levelNo":"2"})",
                             R"({"packNo":1.5,"levelNo":2})", R"([1,2])"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<LevelId>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
