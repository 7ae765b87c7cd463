// Reads the app settings record and builds the object that applies it.
#include "app/AppSettingsRecord.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "board/AssetFormatError.h"
#include "foundation/AppSettings.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Scene.h"

namespace App {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Starts from a record of defaults, overwrites the fields the text names, and compares the two
// rates at the end. The first problem found throws, so a caller never gets a half-read record.
AppSettingsRecord AppSettingsRecord::Parse(std::string_view text, const std::string& source) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw Game::Assets::AssetFormatError(source + ": not valid JSON: " + error.what());
    }
    // Always throws. The checks below rely on that: they have no return after a call to fail and
    // go on to read the value as if it were valid.
    const auto fail = [&source](const std::string& field, const std::string& problem) {
        throw Game::Assets::AssetFormatError(source + ": " + field + ": " + problem);
    };
    // Without this check, null or an empty array would have nothing to loop over and would pass as
    // a record of defaults.
    if (!json.is_object()) {
        fail("record", "expected an object");
    }
    AppSettingsRecord record;
    const auto rate = [&](const std::string& key, const Json& value) {
        // The range is tested as long long, before narrowing to int: 4294967356 would otherwise
        // wrap to 60 on common platforms and be accepted. A number written as 60.0 is refused,
        // since JSON reads it as floating point.
        if (!value.is_number_integer() || value.get<long long>() < 1 ||
            value.get<long long>() > 1000) {
            fail(key, "expected a whole number of frames per second from 1 to 1000, got " +
                          value.dump());
        }
        return value.get<int>();
    };
    const auto flag = [&](const std::string& key, const Json& value) {
        if (!value.is_boolean()) {
            fail(key, "expected true or false, got " + value.dump());
        }
        return value.get<bool>();
    };
    for (const auto& [key, value] : json.items()) {
        if (key == "fps") {
            record.fps = rate(key, value);
        } else if (key == "idleFps") {
            record.idleFps = rate(key, value);
        } else if (key == "maxDeltaTimeSeconds") {
            // Unlike the rates, this takes whole and fractional numbers alike, so 0, 0.05 and 1
            // are all valid.
            if (!value.is_number() || !std::isfinite(value.get<double>()) ||
                value.get<double>() < 0.0 || value.get<double>() > 1.0) {
                fail(key, "expected 0 (no limit) to 1 second, got " + value.dump());
            }
            record.maxDeltaTimeSeconds = value.get<float>();
        } else if (key == "multiTouch") {
            record.multiTouch = flag(key, value);
        } else if (key == "keepScreenAwake") {
            record.keepScreenAwake = flag(key, value);
        } else {
            fail(key, "unknown field");
        }
    }
    // Has to wait until every field is read, because the two rates may come in either order or be
    // left out. A record with only fps 20 fails here, since idleFps keeps its default of 30.
    if (record.idleFps > record.fps) {
        fail("idleFps", "above fps (" + std::to_string(record.fps) + "): " +
                            std::to_string(record.idleFps));
    }
    return record;
}

Engine::Template AppSettingsTemplate(const AppSettingsRecord& record) {
    // The record is captured by value because the function may run after the caller's record is
    // gone.
    return Engine::Template("App Settings", [record](Engine::GameObject& root) {
        auto* settings = root.AddComponent<Tolvik::Settings::AppSettings>();
        settings->fps = record.fps;
        settings->idleFps = record.idleFps;
        settings->maxDeltaTime = record.maxDeltaTimeSeconds;
        settings->multiTouch = record.multiTouch;
        settings->keepScreenAwake = record.keepScreenAwake;
    });
}

void CreateAppSettings(Engine::Scene& scene, const Engine::ResourceFolder& resources) {
    AppSettingsRecord record;
    // Only a missing record means defaults. One that is present but malformed throws out of here
    // before anything is added to the scene.
    if (const auto text = resources.ReadText(AppSettingsRecord::RECORD)) {
        record = AppSettingsRecord::Parse(*text, AppSettingsRecord::RECORD);
    }
    scene.Instantiate(AppSettingsTemplate(record));
}

}  // namespace App
