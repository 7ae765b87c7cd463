// Reading the style and transition records of the user interface.
#include "app/UiStyle.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "board/AssetFormatError.h"
#include "foundation/EditorCurveJson.h"
#include "platform/Services.h"

namespace App {

namespace {

using nlohmann::ordered_json;
using Tolvik::UI::Core::MenuTransitionDefinition;
using Tolvik::UI::Core::TransformationDefinition;
using Tolvik::UI::Core::TransformationsDefinition;
using Tolvik::UI::Core::TransformationType;

// Turns the two JSON texts into one UiStyle. ParseUiStyle starts from the defaults that the header
// and the constructor set, then overwrites a field when its key is present: the small readers take
// the field's current value as their fallback and hand it back when the key is absent. A value
// they refuse ends in Fail, which builds the message from record, field path and problem and does
// not return, so no half-read style reaches a caller. LoadUiStyle fetches the texts from the
// resource folder and shares the result as const.
[[noreturn]] void Fail(const std::string& record, const std::string& field,
                       const std::string& problem) {
    throw Game::Assets::AssetFormatError(record + ": " + field + ": " + problem);
}

// The pointer leads into the parsed document and is good only while that document lives, so
// callers copy what they need. For a value that is not an object, find returns end(), so the
// answer is null, as for an absent key.
const ordered_json* Member(const ordered_json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

// An absent key gives the fallback, but a key that is present with null is an error, since null is
// not a number. The path carries its own trailing dot, so "canvas." and "expand" join to
// "canvas.expand" in a message; a top-level key passes an empty path.
float Number(const ordered_json& object, const char* key, float fallback, const std::string& record,
             const std::string& path) {
    const ordered_json* value = Member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Fail(record, path + key, "not a number");
    }
    return value->get<float>();
}

bool Flag(const ordered_json& object, const char* key, bool fallback, const std::string& record,
          const std::string& path) {
    const ordered_json* value = Member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(record, path + key, "not true or false");
    }
    return value->get<bool>();
}

// ParseHexColor knows nothing of records, so its std::invalid_argument is caught here and thrown
// again as an AssetFormatError that names the record and field.
Engine::Color ColorAt(const ordered_json& value, const std::string& record,
                      const std::string& field) {
    if (!value.is_string()) {
        Fail(record, field, "not a colour string");
    }
    try {
        return ParseHexColor(value.get<std::string>());
    } catch (const std::invalid_argument& error) {
        Fail(record, field, error.what());
    }
}

// The match is exact, capitals included: "position" is refused.
TransformationType TypeOf(const std::string& name, const std::string& record,
                          const std::string& field) {
    if (name == "POSITION") {
        return TransformationType::POSITION;
    }
    if (name == "ROTATION") {
        return TransformationType::ROTATION;
    }
    if (name == "SCALE") {
        return TransformationType::SCALE;
    }
    // Fail is [[noreturn]], which is why the function may end here without a value.
    Fail(record, field, "not POSITION, ROTATION or SCALE: " + name);
}

// Keeps the list's order and stops at the first bad item. An empty list is valid and gives a
// definition with no transformations.
TransformationsDefinition ReadTransformations(const ordered_json& list, const std::string& record,
                                              const std::string& path) {
    if (!list.is_array()) {
        Fail(record, path, "not a list of transformations");
    }
    TransformationsDefinition result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ordered_json& item = list[i];
        // Prefix for this item's fields: the second item under "overlay.origin" gives
        // "overlay.origin[1].", so a bad curve is reported at "overlay.origin[1].curve".
        const std::string at = path + "[" + std::to_string(i) + "].";
        if (!item.is_object()) {
            Fail(record, path + "[" + std::to_string(i) + "]", "not an object");
        }
        TransformationDefinition d;
        const ordered_json* type = Member(item, "type");
        // The type is tested before get, which would otherwise throw the JSON library's own
        // exception, without record or field.
        if (type == nullptr || !type->is_string()) {
            Fail(record, at + "type", "missing");
        }
        d.type = TypeOf(type->get<std::string>(), record, at + "type");
        const ordered_json* curve = Member(item, "curve");
        if (curve == nullptr) {
            Fail(record, at + "curve", "missing");
        }
        // Any failure of the curve's own conversion is given the item's position here; without the
        // catch it would leave as a different exception type.
        try {
            d.curve = curve->get<Tolvik::Data::Curves::Definition::ProgressCurveDefinition>();
        } catch (const std::exception& error) {
            Fail(record, at + "curve", error.what());
        }
        // A zero duration is refused as well as a negative one.
        if (d.curve.duration <= 0.0f) {
            Fail(record, at + "curve.duration", "must be above 0");
        }
        // The rest is optional. An item with only a type and a curve acts on all three axes, from
        // 0 to 1, with unscaled positions.
        d.applyToX = Flag(item, "applyToX", true, record, at);
        d.applyToY = Flag(item, "applyToY", true, record, at);
        d.applyToZ = Flag(item, "applyToZ", true, record, at);
        d.zeroValue = Number(item, "zeroValue", 0.0f, record, at);
        d.oneValue = Number(item, "oneValue", 1.0f, record, at);
        d.scaledPositions = Flag(item, "scaledPositions", false, record, at);
        result.transformations.push_back(std::move(d));
    }
    return result;
}

}  // namespace

Engine::Color ParseHexColor(const std::string& text) {
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::invalid_argument("not #RRGGBB or #RRGGBBAA: \"" + text + "\"");
    }
    // All four channels start at 1, so the six-digit form, which never writes the fourth, comes
    // out opaque.
    Engine::Color color(1.0f);
    // Seven characters give i = 0, 1, 2 and nine give a fourth turn for alpha. In "#5E9F52" the
    // first pair is "5E", which is 94, and 94 / 255 is about 0.37 for red.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(pair, &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character it can't use: "1G" leaves used at 1, while "G1" throws
        // and the handler sets 0. Both are refused here, with the whole text in the message.
        if (used != 2) {
            throw std::invalid_argument("not #RRGGBB or #RRGGBBAA: \"" + text + "\"");
        }
        color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

// Fills what the header's initialisers leave open. The builders look up colours such as "veil",
// "text" and "textOnDark" by name, and Color throws for a missing one, so a name removed here must
// go from its users too. The last pair of "#10201880" is alpha: 128 / 255, about half.
UiStyle::UiStyle() {
    palette = {{"backdrop", ParseHexColor("#1E3A2C")},   {"panel", ParseHexColor("#F7EFDD")},
               {"panelShade", ParseHexColor("#E6D9BF")}, {"panelDark", ParseHexColor("#2D4D3C")},
               {"primary", ParseHexColor("#F0A93B")},    {"secondary", ParseHexColor("#5E9F52")},
               {"danger", ParseHexColor("#D45A4C")},     {"text", ParseHexColor("#2F2A24")},
               {"textOnDark", ParseHexColor("#FFF8EA")}, {"textMuted", ParseHexColor("#8C8270")},
               {"coin", ParseHexColor("#F4C03F")},       {"star", ParseHexColor("#FFD24A")},
               {"locked", ParseHexColor("#A79F90")},     {"veil", ParseHexColor("#10201880")}};
    buttonTint.normalColor = ParseHexColor("#FFFFFF");
    buttonTint.highlightedColor = ParseHexColor("#EDEDED");
    buttonTint.pressedColor = ParseHexColor("#C7C7C7");
    buttonTint.selectedColor = ParseHexColor("#EDEDED");
    buttonTint.disabledColor = ParseHexColor("#B8B8B88C");
    buttonTint.colorMultiplier = 1.0f;
    buttonTint.fadeDuration = 0.08f;
}

Engine::Color UiStyle::Color(const std::string& name) const {
    // find, because operator[] can't be used on a const map and would add an entry for an unknown
    // name.
    const auto found = palette.find(name);
    if (found == palette.end()) {
        throw std::out_of_range("The style's palette has no colour \"" + name + "\"");
    }
    return found->second;
}

const MenuTransitionDefinition& UiStyle::Transition(const std::string& name) const {
    // Returned by reference, so the empty definition must outlive the call; being static, it does.
    // A found one belongs to this style's map and lasts no longer than the style.
    static const MenuTransitionDefinition none;
    const auto found = transitions.find(name);
    return found != transitions.end() ? found->second : none;
}

// The two halves are independent, and an empty text skips its half. Everything is built in a local
// style, so an exception part way changes nothing for the caller.
UiStyle ParseUiStyle(const std::string& styleText, const std::string& transitionsText) {
    UiStyle style;
    if (!styleText.empty()) {
        const std::string record = UI_STYLE_RECORD;
        // With exceptions turned off, a syntax error gives a discarded value, which is not an
        // object either. Broken JSON and a top level of another kind thus end in the same message
        // below.
        const ordered_json json = ordered_json::parse(styleText, nullptr, false);
        if (!json.is_object()) {
            Fail(record, "(top)", "not a JSON object");
        }
        if (const ordered_json* canvas = Member(json, "canvas")) {
            style.referenceWidth =
                Number(*canvas, "referenceWidthUnits", style.referenceWidth, record, "canvas.");
            style.referenceHeight =
                Number(*canvas, "referenceHeightUnits", style.referenceHeight, record, "canvas.");
            style.matchWidthOrHeight =
                Number(*canvas, "matchWidthOrHeight", style.matchWidthOrHeight, record, "canvas.");
            style.expand = Flag(*canvas, "expand", style.expand, record, "canvas.");
            // Tested after both reads, on the values that will be used, whether they came from the
            // record or from the defaults.
            if (style.referenceWidth <= 0.0f || style.referenceHeight <= 0.0f) {
                Fail(record, "canvas", "the reference size must be above 0");
            }
        }
        if (const ordered_json* palette = Member(json, "palette")) {
            for (const auto& [name, value] : palette->items()) {
                // Replaces a colour of the same name or adds a new one; names the record leaves
                // out keep the constructor's colours.
                style.palette[name] = ColorAt(value, record, "palette." + name);
            }
        }
        if (const ordered_json* radii = Member(json, "cornerRadiusUnits")) {
            style.panelRadius =
                Number(*radii, "panel", style.panelRadius, record, "cornerRadiusUnits.");
            style.buttonRadius =
                Number(*radii, "button", style.buttonRadius, record, "cornerRadiusUnits.");
            style.badgeRadius =
                Number(*radii, "badge", style.badgeRadius, record, "cornerRadiusUnits.");
        }
        style.touchTargetMin =
            Number(json, "touchTargetMinUnits", style.touchTargetMin, record, "");
        if (const ordered_json* font = Member(json, "font")) {
            if (!font->is_string()) {
                Fail(record, "font", "not a family name");
            }
            style.font = font->get<std::string>();
        }
        if (const ordered_json* sizes = Member(json, "fontSizeUnits")) {
            // Sizes pass through Number as floats and lose their fraction on the way back: 40.7
            // becomes 40.
            const auto size = [&](const char* key, int fallback) {
                return static_cast<int>(
                    Number(*sizes, key, static_cast<float>(fallback), record, "fontSizeUnits."));
            };
            style.titleSize = size("title", style.titleSize);
            style.headingSize = size("heading", style.headingSize);
            style.bodySize = size("body", style.bodySize);
            style.captionSize = size("caption", style.captionSize);
            style.smallSize = size("small", style.smallSize);
        }
        if (const ordered_json* tint = Member(json, "buttonTint")) {
            // Writes through the reference only when the key is there, so a record may change the
            // pressed colour alone.
            const auto color = [&](const char* key, Engine::Color& into) {
                if (const ordered_json* value = Member(*tint, key)) {
                    into = ColorAt(*value, record, std::string("buttonTint.") + key);
                }
            };
            color("normal", style.buttonTint.normalColor);
            color("highlighted", style.buttonTint.highlightedColor);
            color("pressed", style.buttonTint.pressedColor);
            color("selected", style.buttonTint.selectedColor);
            color("disabled", style.buttonTint.disabledColor);
            style.buttonTint.colorMultiplier = Number(
                *tint, "colorMultiplier", style.buttonTint.colorMultiplier, record, "buttonTint.");
            style.buttonTint.fadeDuration = Number(
                *tint, "fadeDurationSeconds", style.buttonTint.fadeDuration, record, "buttonTint.");
        }
    }
    if (!transitionsText.empty()) {
        const std::string record = MENU_TRANSITIONS_RECORD;
        const ordered_json json = ordered_json::parse(transitionsText, nullptr, false);
        if (!json.is_object()) {
            Fail(record, "(top)", "not a JSON object");
        }
        for (const auto& [name, value] : json.items()) {
            if (!value.is_object()) {
                Fail(record, name, "not an object with origin and destination");
            }
            // Built afresh for each name. Either side may be left out and then stays as the
            // definition's default.
            MenuTransitionDefinition transition;
            if (const ordered_json* origin = Member(value, "origin")) {
                transition.origin = ReadTransformations(*origin, record, name + ".origin");
            }
            if (const ordered_json* destination = Member(value, "destination")) {
                transition.destination =
                    ReadTransformations(*destination, record, name + ".destination");
            }
            style.transitions[name] = std::move(transition);
        }
    }
    return style;
}

std::shared_ptr<const UiStyle> LoadUiStyle(const Engine::ResourceFolder& resources) {
    // A missing record becomes an empty text, which ParseUiStyle skips; an empty file therefore
    // counts as a missing one.
    const std::string style = resources.ReadText(UI_STYLE_RECORD).value_or("");
    const std::string transitions = resources.ReadText(MENU_TRANSITIONS_RECORD).value_or("");
    return std::make_shared<const UiStyle>(ParseUiStyle(style, transitions));
}

}  // namespace App
