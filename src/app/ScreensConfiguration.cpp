// Reading the screens' record.
#include "app/ScreensConfiguration.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/Cli.h"
#include "app/UiStyle.h"
#include "platform/BoundedJson.h"
#include "platform/Services.h"

namespace App {

namespace {

using Json = nlohmann::json;

// Typed access to one parsed record. Each value reader finds its key through Member, checks the
// type and range, and leaves through Fail on a problem, so a number or integer that is returned
// has passed its checks. The source is held by reference and must outlive the reader, which
// FromJson keeps for its own call only.
struct Reader {
    const std::string& source;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(source + ": " + problem);
    }
    // The prefix in where serves only the message: "rows" under "levelSelector." is reported as
    // "levelSelector.rows". On a value that is not an object find gives end(), so a section of the
    // wrong type shows up as a missing key.
    const Json& Member(const Json& object, const std::string& key, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail("missing key \"" + where + key + "\"");
        }
        return *found;
    }
    float Number(const Json& object, const std::string& key, const std::string& where, double min,
                 double max) const {
        const Json& value = Member(object, key, where);
        // Both bounds are inclusive and compared as double, before the value is narrowed to float.
        if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
            Fail("\"" + where + key + "\" is not a number from " + Json(min).dump() + " to " +
                 Json(max).dump() + ": " + value.dump());
        }
        return value.get<float>();
    }
    int Integer(const Json& object, const std::string& key, const std::string& where, int min,
                int max) const {
        const Json& value = Member(object, key, where);
        // A number written as 3.0 is refused, because JSON parsing stores it as floating point.
        // The range is compared as long long, so 4294967297 is rejected instead of being cut down
        // to a small int.
        if (!value.is_number_integer() || value.get<long long>() < min ||
            value.get<long long>() > max) {
            Fail("\"" + where + key + "\" is not a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max) + ": " + value.dump());
        }
        return value.get<int>();
    }
    Engine::Color Colour(const Json& object, const std::string& key,
                         const std::string& where) const {
        const Json& value = Member(object, key, where);
        try {
            return ParseHexColor(value.is_string() ? value.get<std::string>() : std::string());
        } catch (const std::invalid_argument&) {
            // Fail never returns, so no return value is needed after this branch.
            Fail("\"" + where + key +
                 "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\": " + value.dump());
        }
    }
};

}  // namespace

ScreensConfiguration ScreensConfiguration::FromJson(std::string_view text,
                                                    const std::string& source) {
    const Reader reader{source};
    Json json;
    // A parse failure is rethrown through Fail, so it carries the source name like the problems
    // found further down.
    try {
        json = Engine::ParseBoundedJson(text, Engine::DuplicateKeys::REFUSED);
    } catch (const std::exception& error) {
        reader.Fail(std::string("not JSON: ") + error.what());
    }
    if (!json.is_object()) {
        reader.Fail("not a JSON object");
    }
    // Each field is read below from a required key, so the defaults in the struct do not fill gaps
    // in a record: a missing key throws. Keys that are not asked for are ignored.
    ScreensConfiguration c;
    const Json& levels = reader.Member(json, "rateRequestAfterLevels", "");
    if (!levels.is_array()) {
        reader.Fail("\"rateRequestAfterLevels\" is not a list of levels such as \"1-12\"");
    }
    for (const Json& level : levels) {
        const auto id = level.is_string() ? ParseLevelId(level.get<std::string>()) : std::nullopt;
        // The test for an empty id must come first, as the numbers are read through it. Pack and
        // level both count from 1, so a zero in either is refused.
        if (!id || id->packNo < 1 || id->levelNo < 1) {
            reader.Fail("\"rateRequestAfterLevels\" holds " + level.dump() +
                        ", not a level such as \"1-12\"");
        }
        c.rateRequestAfterLevels.push_back(*id);
    }
    const Json& selector = reader.Member(json, "levelSelector", "");
    const std::string s = "levelSelector.";
    c.selectorRows = reader.Integer(selector, "rows", s, 1, 8);
    c.selectorColumns = reader.Integer(selector, "columns", s, 1, 8);
    // The button size must be read before the spacings, because it is their lower bound. With a
    // size of 160, a spacing of 150 is refused and 160 is the smallest accepted.
    c.levelButtonSize = reader.Number(selector, "buttonSizeUnits", s, 120, 400);
    c.levelSpacingX = reader.Number(selector, "spacingXUnits", s, c.levelButtonSize, 600);
    c.levelSpacingY = reader.Number(selector, "spacingYUnits", s, c.levelButtonSize, 600);
    c.visibilityMargin = reader.Number(selector, "visibilityMarginUnits", s, 0, 2000);
    c.movementThreshold = reader.Number(selector, "movementThresholdUnits", s, 0, 2000);
    c.pageSlideSeconds = reader.Number(selector, "pageSlideSeconds", s, 0, 5);
    const Json& colours = reader.Member(json, "levelButtonColors", "");
    const std::string b = "levelButtonColors.";
    c.completedBackgroundMultiplier = reader.Colour(colours, "completedBackgroundMultiplier", b);
    c.unlockedBackground = reader.Colour(colours, "unlockedBackground", b);
    c.unlockedEdgeMultiplier = reader.Colour(colours, "unlockedEdgeMultiplier", b);
    c.lockedBackground = reader.Colour(colours, "lockedBackground", b);
    c.lockedText = reader.Colour(colours, "lockedText", b);
    c.unlockableBackground = reader.Colour(colours, "unlockableBackground", b);
    c.currentEdge = reader.Colour(colours, "currentEdge", b);
    c.pressedBackground = reader.Colour(colours, "pressedBackground", b);
    c.pressedBackgroundIntensity = reader.Number(colours, "pressedBackgroundIntensity", b, 0, 1);
    c.loaderDelaySeconds = reader.Number(json, "loaderDelaySeconds", "", 0, 10);
    return c;
}

ScreensConfiguration ScreensConfiguration::Load(const Engine::ResourceFolder& resources) {
    const auto text = resources.ReadText(RESOURCE_PATH);
    // Defaults stand in only for an absent file; one that is present but faulty throws, with the
    // path as the source in the message.
    return text ? FromJson(*text, RESOURCE_PATH) : ScreensConfiguration{};
}

}  // namespace App
