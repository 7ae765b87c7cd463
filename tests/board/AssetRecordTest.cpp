/*
 * Reads the leg settings and the creature roster from JSON and checks them against the defaults
 * built into the code, then feeds both parsers broken records. The shipped files are read from the
 * source assets and must match the defaults, so a value changed in one place has to be changed in
 * the other. Broken records go through a helper that turns the thrown error into text, which is
 * compared with a message naming the source, the field and what was expected. The name given to
 * the parser becomes the start of that message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "board/AssetFormatError.h"
#include "board/CreatureKinds.h"
#include "board/LegConfigurationJson.h"
#include "board/LegTypes.h"

namespace {

using Game::Assets::AssetFormatError;
using Game::Assets::CreatureKinds;
using Game::Assets::LegConfiguration;
using Game::Assets::LegConfigurationJson;

// A file that can't be opened gives an empty string and no error here.
std::string ReadAsset(const std::string& path) {
    std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives the message of the format error that the action throws, or "no error" if it returns
// normally, so an accepted record shows up as a plain mismatch. Exceptions of other types pass
// through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AssetFormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(LegConfigurationJsonTest, ShippedRecordIsTheDefaultAndKeepsEveryDurationPositive) {
    const std::string text = ReadAsset("config/leg-configuration.json");
    // Tells a missing or empty file apart from a broken one before it reaches the parser.
    ASSERT_FALSE(text.empty());
    const LegConfiguration lc = LegConfigurationJson::Parse(text, "leg-configuration.json");
    // Both sides are compared in their written form, so one check covers each field that ToJson
    // writes.
    EXPECT_EQ(LegConfigurationJson::ToJson(lc),
              LegConfigurationJson::ToJson(LegConfiguration::Default()));
    EXPECT_EQ(lc.retreatTravelDistance, 1);
    EXPECT_FLOAT_EQ(lc.retreatDelayStopDurationMultiplier, 0.5f);
    // The list is kept by hand: a duration added to the settings is only checked here once it's
    // added to the list.
    for (const float duration :
         {lc.characterRotationDuration, lc.goalReachedAnimationDuration, lc.standardFallDuration,
          lc.retreatReactionDuration, lc.retreatWalkDuration, lc.retreatStopDuration,
          lc.hatch.duration}) {
        EXPECT_GT(duration, 0.0f);
    }
}

// Legs must end on the cell the move model takes as their end: `to` for moving legs,
// `from` for stops, so the next move starts from the right place.
TEST(LegConfigurationJsonTest, DefaultCurvesEndOnTheCellTheModelExpects) {
    const LegConfiguration lc = LegConfiguration::Default();
    for (const auto* cfg :
         {&lc.walk, &lc.groundToFall, &lc.takeOff, &lc.fly, &lc.land, &lc.flyToFall,
          &lc.flyToBounce, &lc.bounceToGround, &lc.bounceToBounce, &lc.bounceToFall, &lc.jump,
          &lc.jumpToBounce, &lc.jumpToFall, &lc.pushed}) {
        // A value of 1 means the whole way from `from` to `to` has been covered, and 0 means back
        // at `from`. A curve that ended at 0.9 would leave the creature short of the cell where
        // the next leg starts.
        EXPECT_FLOAT_EQ(cfg->translationXz.Evaluate(1.0f), 1.0f)
            << Game::Moves::Core::LegTypes::Name(cfg->type);
    }
    // Stops may move in between, but have to be back at the start when they end.
    EXPECT_FLOAT_EQ(lc.stop.translationXz.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(lc.crawlToStop.translationXz.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(lc.crawl.translationXz.Evaluate(1.0f), 1.0f);
    // These legs end with no height left over. Legs that lead into a fall, a flight or a bounce
    // are left out of this list.
    for (const auto* cfg : {&lc.walk, &lc.land, &lc.bounceToGround, &lc.jump, &lc.pushed}) {
        EXPECT_FLOAT_EQ(cfg->translationY.Evaluate(1.0f), 0.0f);
    }
    // A hatched creature ends at full size and a falling one starts at full size, so neither jumps
    // in scale where it meets the next or the previous movement.
    EXPECT_FLOAT_EQ(lc.hatch.characterScale.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(lc.fallScaleCurve.Evaluate(0.0f), 1.0f);
}

TEST(LegConfigurationJsonTest, MissingFieldsKeepTheDefaults) {
    // A record with a single field is valid: the field given replaces its default and the rest
    // stays as it was.
    const LegConfiguration lc =
        LegConfigurationJson::Parse(R"({"standardFallDuration": 0.8})", "test");
    EXPECT_FLOAT_EQ(lc.standardFallDuration, 0.8f);
    EXPECT_FLOAT_EQ(lc.characterRotationDuration,
                    LegConfiguration::Default().characterRotationDuration);
}

TEST(LegConfigurationJsonTest, BadRecordsNameTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The numbers at the edges are valid as doubles but not as floats. 1e300 and -1e39 lie beyond
    // the largest float, about 3.4e38 in size, and 1e-50 is below the smallest one, so it would
    // round to 0. The last therefore gets the same message as a plain 0.
    for (const Case& c : {
             Case{"[1", "test: not valid JSON: "},
             Case{"[]", "test: record: expected an object"},
             Case{R"({"walkDuration": 1})", "test: walkDuration: unknown field"},
             Case{R"({"standardFallDuration": 0})",
                  "test: standardFallDuration: expected a number above 0, got 0"},
             Case{R"({"retreatStopDuration": "fast"})",
                  "test: retreatStopDuration: expected a number, got \"fast\""},
             Case{R"({"retreatTravelDistance": 0})",
                  "test: retreatTravelDistance: expected a whole number of at least 1, got 0"},
             Case{R"({"walk": {"type": "STOP"}})", "test: walk.type: expected WALK, got STOP"},
             Case{R"({"stop": {"type": "HALT"}})", "test: stop.type: unknown leg type \"HALT\""},
             Case{R"({"hatch": {"duration": -1}})",
                  "test: hatch.duration: expected a number above 0, got -1"},
             // Durations are floats: none may turn infinite or 0 on the way.
             Case{R"({"characterRotationDuration": 1e300})",
                  "test: characterRotationDuration: expected a number within the range of a "
                  "float, got 1e+300"},
             Case{R"({"retreatDelayStopDurationMultiplier": -1e39})",
                  "test: retreatDelayStopDurationMultiplier: expected a number within the range "
                  "of a float"},
             Case{R"({"hatch": {"duration": 1e-50}})",
                  "test: hatch.duration: expected a number above 0, got 1e-50"},
             Case{R"({"fly": {"translationY": {"keys": [{"time": 0}]}}})",
                  "test: fly.translationY: Invalid curve key: "},
         }) {
        const std::string error = ErrorOf([&] { LegConfigurationJson::Parse(c.json, "test"); });
        // Only the start of the message is compared, because some go on with the JSON library's
        // own words or with the value that was found.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.json << " gave " << error;
    }
}

// Kinds are compared place by place, so their order in the file counts as well as their values.
TEST(CreatureKindsTest, ShippedRosterIsTheDefault) {
    const CreatureKinds kinds =
        CreatureKinds::Parse(ReadAsset("config/creatures.json"), "creatures.json");
    const CreatureKinds defaults = CreatureKinds::Default();
    ASSERT_EQ(kinds.kinds.size(), 9u);
    for (std::size_t i = 0; i < kinds.kinds.size(); ++i) {
        EXPECT_EQ(kinds.kinds[i].type, defaults.kinds[i].type);
        EXPECT_EQ(kinds.kinds[i].movement, defaults.kinds[i].movement);
        EXPECT_EQ(kinds.kinds[i].values, defaults.kinds[i].values);
        // A walk leg lasts about 0.2 to 0.35 s.
        if (kinds.kinds[i].values.contains("walkDuration")) {
            EXPECT_GE(kinds.kinds[i].Float("walkDuration"), 0.2f);
            EXPECT_LE(kinds.kinds[i].Float("walkDuration"), 0.35f);
        }
    }
    EXPECT_EQ(kinds.Get(Game::Levels::CharacterType::SPIDER).Int("travelDistance"), 100);
    EXPECT_EQ(kinds.Get(Game::Levels::CharacterType::LADYBUG).Int("travelDistance"), 2);
}

// Starts from the shipped record, which must be valid for this test to mean anything, and spoils
// one thing at a time.
TEST(CreatureKindsTest, BadRecordsNameTheKindAndField) {
    nlohmann::ordered_json good = nlohmann::ordered_json::parse(ReadAsset("config/creatures.json"));
    struct Case {
        const char* patch;  // merged into the good record
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"WASP": {"movement": "ground"}})", "test: WASP: unknown creature kind"},
             Case{R"({"SNAIL": {"movement": "swim"}})",
                  "test: SNAIL.movement: unknown movement \"swim\""},
             Case{R"({"SNAIL": {"travelDistance": 0}})",
                  "test: SNAIL.travelDistance: expected a whole number from 1 to 1000, got 0"},
             Case{R"({"SNAIL": {"walkDuration": 0}})",
                  "test: SNAIL.walkDuration: expected a duration above 0, got 0"},
             Case{R"({"SNAIL": {"flyDuration": 1}})",
                  "test: SNAIL.flyDuration: not a field of the ground movement"},
             Case{R"({"SNAIL": {"stopDuration": "slow"}})",
                  "test: SNAIL.stopDuration: expected a duration above 0, got \"slow\""},
             Case{R"({"SNAIL": {"walkDuration": 1e300}})",
                  "test: SNAIL.walkDuration: expected a duration within the range of a float, "
                  "got 1e+300"},
             Case{R"({"SNAIL": {"walkDuration": 1e-50}})",
                  "test: SNAIL.walkDuration: expected a duration above 0, got 1e-50"},
         }) {
        // A fresh copy for each case, so that one patch doesn't leave its fault behind for the
        // next. Merging goes into nested objects: a patch for the snail's walkDuration replaces
        // that field and keeps the snail's others, while an unknown name is added as a new kind.
        nlohmann::ordered_json record = good;
        record.merge_patch(nlohmann::ordered_json::parse(c.patch));
        const std::string error = ErrorOf([&] { CreatureKinds::Parse(record.dump(), "test"); });
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.patch << " gave " << error;
    }
    // A merge patch sets values here, so leaving things out is done by erasing: first a whole
    // kind, then one field. Unlike the shipped settings for legs, a roster with gaps is refused
    // and not filled from the defaults.
    nlohmann::ordered_json missing = good;
    missing.erase("BEETLE");
    EXPECT_EQ(ErrorOf([&] { CreatureKinds::Parse(missing.dump(), "test"); }),
              "test: BEETLE: missing");
    // Put back to the good record first, or the missing beetle would still be in it and could be
    // reported instead of the field.
    missing = good;
    missing["SNAIL"].erase("stopDuration");
    EXPECT_EQ(ErrorOf([&] { CreatureKinds::Parse(missing.dump(), "test"); }),
              "test: SNAIL.stopDuration: missing");
}

}  // namespace
