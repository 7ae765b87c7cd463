// The app settings record: the shipped one reads, a record may leave out fields, and every kind
// of bad value is refused with the record and the field named.
#include <gtest/gtest.h>

#include <string>

#include "app/AppSettingsRecord.h"
#include "board/AssetFormatError.h"
#include "platform/DirectoryResourceFolder.h"

namespace {

using App::AppSettingsRecord;

TEST(AppSettingsRecord, TheShippedRecordReads) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const auto text = resources.ReadText(AppSettingsRecord::RECORD);
    ASSERT_TRUE(text.has_value());
    const AppSettingsRecord record = AppSettingsRecord::Parse(*text, AppSettingsRecord::RECORD);
    // These literals pin the shipped record, so a change to one of these settings there has to be
    // made here too.
    EXPECT_EQ(record.fps, 60);
    EXPECT_EQ(record.idleFps, 30);
    EXPECT_FLOAT_EQ(record.maxDeltaTimeSeconds, 0.1f);
}

TEST(AppSettingsRecord, FieldsLeftOutKeepTheirDefaults) {
    // 24 differs from the shipped 30, so the check below shows that the value came from this text,
    // while the other checked fields fall back to their defaults.
    const AppSettingsRecord record = AppSettingsRecord::Parse(R"({"idleFps": 24})", "r.json");
    EXPECT_EQ(record.fps, 60);
    EXPECT_EQ(record.idleFps, 24);
    EXPECT_TRUE(record.multiTouch);
    EXPECT_FALSE(record.keepScreenAwake);
}

TEST(AppSettingsRecord, BadValuesAreRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The cases run from the shape of the whole text to single fields: wrong type, out of range,
    // and a name the record does not know. An idleFps of 60 is refused only because fps is 30 in
    // the same record.
    const Case cases[] = {
        {"[]", "r.json: record: expected an object"},
        {"{", "r.json: not valid JSON"},
        {R"({"fps": 0})", "r.json: fps: expected a whole number"},
        {R"({"fps": 60.5})", "r.json: fps: expected a whole number"},
        {R"({"fps": "60"})", "r.json: fps: expected a whole number"},
        {R"({"idleFps": 2000})", "r.json: idleFps: expected a whole number"},
        {R"({"fps": 30, "idleFps": 60})", "r.json: idleFps: above fps (30): 60"},
        {R"({"maxDeltaTimeSeconds": -0.1})", "r.json: maxDeltaTimeSeconds: expected 0"},
        {R"({"maxDeltaTimeSeconds": 5})", "r.json: maxDeltaTimeSeconds: expected 0"},
        {R"({"multiTouch": 1})", "r.json: multiTouch: expected true or false"},
        {R"({"vsync": true})", "r.json: vsync: unknown field"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message matters as well as the type. ADD_FAILURE does not
        // leave the test, so the remaining cases still run after one is wrongly accepted.
        try {
            AppSettingsRecord::Parse(c.text, "r.json");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Game::Assets::AssetFormatError& error) {
            // rfind with position 0 can match only at the very start, so this is a prefix test:
            // whatever the message says after the listed words is left free.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
                << c.text << ": " << error.what();
        }
    }
}

}  // namespace
