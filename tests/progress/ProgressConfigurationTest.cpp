/*
 * Checks the progress configuration from two sides: the shipped file must agree with the level
 * files beside it, and faulty records must be refused with a message that helps to find the
 * mistake. The faulty records are put together from shared text pieces, so most differ from a good
 * one in a single place.
 */
#include "progress/ProgressConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "localization/Language.h"
#include "platform/DirectoryResourceFolder.h"

namespace {

using Game::Persistence::ProgressConfiguration;

TEST(ProgressConfiguration, ShippedPacksMatchTheLevelFiles) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    // Stops here if the file cannot be read, so the checks below are known to concern the shipped
    // text.
    ASSERT_TRUE(resources.ReadText(ProgressConfiguration::RESOURCE_PATH).has_value());
    const ProgressConfiguration configuration = ProgressConfiguration::Load(resources);
    ASSERT_FALSE(configuration.levelPacks.empty());
    // The first pack needs no stars, because a new player has none to unlock it with.
    EXPECT_EQ(configuration.levelPacks.front().number, 1);
    EXPECT_EQ(configuration.levelPacks.front().starsToUnlock, 0);
    for (const auto& pack : configuration.levelPacks) {
        EXPECT_GE(pack.levelCount, 1) << "pack " << pack.number;
        // Runs one level past the count, so both kinds of mismatch are caught: with a count of 5,
        // levels 1 to 5 must exist and level 6 must not.
        for (int level = 1; level <= pack.levelCount + 1; ++level) {
            const std::string path =
                "Levels/" + std::to_string(pack.number) + "/" + std::to_string(level);
            EXPECT_EQ(resources.ReadText(path).has_value(), level <= pack.levelCount)
                << path << (level <= pack.levelCount ? " is missing" : " is beyond levelCount");
        }
    }
}

TEST(ProgressConfiguration, BadRecordsNameTheFileAndTheProblem) {
    const std::string hints = R"("videoHints":{"capacity":3,"regenerationIntervalSeconds":60})";
    const std::string pack1 =
        R"({"number":1,"levelCount":5,"starsToUnlock":0,"color":[1,0,0,1],"inactiveColor":[0,0,0,1]})";
    // Wraps the given packs in an otherwise complete record, so a refusal can be traced to the
    // packs.
    auto record = [&](const std::string& packs) {
        return R"({"earningsPerLevel":10,"earningsLastLevel":50,)" + hints + R"(,"levelPacks":[)" +
               packs + "]}";
    };
    // The unchanged record is accepted first; otherwise the cases below could fail for a reason
    // they all share.
    const ProgressConfiguration good = ProgressConfiguration::FromJson(record(pack1), "p.json");
    EXPECT_EQ(good.levelPacks.at(0).levelCount, 5);
    EXPECT_EQ(good.videoHints->regenerationIntervalSeconds, 60);
    // The earnings are integer assets: the same number in the rules and in the texts.
    EXPECT_EQ(good.earningsPerLevel->value, 10);
    EXPECT_EQ(good.earningsLastLevel->Get(Tolvik::Utilities::Core::Language::JA()), "50");

    // The problems range from the whole text down to one value: a string where an integer belongs,
    // a negative star count, a colour with three parts instead of four. The last record has an
    // empty pack list too, yet the missing key is what gets reported.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"{", "not valid JSON"},
        {record(""), "levelPacks"},
        {record(pack1 + "," + pack1), "duplicate level pack number: 1"},
        {record(R"({"number":2,"levelCount":5,"starsToUnlock":0,"color":[1,0,0,1],)"
                R"("inactiveColor":[0,0,0,1]})"),
         "no level pack with number 1"},
        {record(R"({"number":1,"levelCount":"5","starsToUnlock":0,"color":[1,0,0,1],)"
                R"("inactiveColor":[0,0,0,1]})"),
         "\"levelCount\" of level pack #1 is not an integer"},
        {record(R"({"number":1,"levelCount":5,"starsToUnlock":-1,"color":[1,0,0,1],)"
                R"("inactiveColor":[0,0,0,1]})"),
         "\"starsToUnlock\" of level pack #1 is out of range"},
        {record(R"({"number":1,"levelCount":5,"starsToUnlock":0,"color":[1,0,0],)"
                R"("inactiveColor":[0,0,0,1]})"),
         "\"color\" of level pack #1"},
        {R"({"earningsPerLevel":10,"levelPacks":[]})", "missing key \"earningsLastLevel\""},
    };
    for (const auto& c : cases) {
        try {
            ProgressConfiguration::FromJson(c.text, "config/progress.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The message has to begin with the name passed to FromJson, so whoever reads it knows
            // which file to open.
            EXPECT_EQ(message.rfind("config/progress.json: ", 0), 0u) << message;
            // Only a part of the message is compared, which leaves the surrounding words free to
            // change.
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

}  // namespace
