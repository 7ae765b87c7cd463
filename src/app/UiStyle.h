// The one visual style of the user interface, read from its asset records: the canvas's
// reference size, the palette, corner radii, type sizes, the button tint, and the menu
// transitions.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/MenuTransition.h"
#include "platform/Button.h"
#include "platform/Color.h"

namespace Engine {
class ResourceFolder;
}

namespace App {

inline constexpr const char* UI_STYLE_RECORD = "config/ui-style.json";
inline constexpr const char* MENU_TRANSITIONS_RECORD = "config/menu-transitions.json";

// The defaults in code are the shipped record's, except that there are no transitions: a scene
// built without the records (as tests build them) switches menus at the next frame.
struct UiStyle {
    float referenceWidth = 1080.0f;
    float referenceHeight = 1920.0f;
    float matchWidthOrHeight = 0.5f;
    // The reference turned to the window and fitted inside it, in place of the blend above: the
    // layouts are made for the reference and would overflow a window of another shape.
    bool expand = true;
    std::map<std::string, Engine::Color> palette;
    float panelRadius = 36.0f;
    float buttonRadius = 30.0f;
    float badgeRadius = 18.0f;
    // 48 points on a 1080-wide phone.
    float touchTargetMin = 120.0f;
    // Noto Sans Thai before the Thai faces fontconfig would choose, so Thai matches the Latin.
    std::string font = "Noto Sans, Noto Sans Thai";
    int titleSize = 64;
    int headingSize = 48;
    int bodySize = 40;
    int captionSize = 30;
    int smallSize = 24;
    Engine::ColorBlock buttonTint;
    // By name ("default", "overlay"); the default one is the menus' default transition.
    std::map<std::string, Tolvik::UI::Core::MenuTransitionDefinition> transitions;

    UiStyle();

    // A palette colour by name; throws std::out_of_range naming it when the palette lacks it.
    Engine::Color Color(const std::string& name) const;
    // A transition by name; an empty one (finishing at the next frame) when there is none.
    const Tolvik::UI::Core::MenuTransitionDefinition& Transition(const std::string& name) const;
};

// Reads both records; a record that is missing leaves the defaults. Throws AssetFormatError
// "<record>: <field>: <problem>" for a bad one.
std::shared_ptr<const UiStyle> LoadUiStyle(const Engine::ResourceFolder& resources);
UiStyle ParseUiStyle(const std::string& styleText, const std::string& transitionsText);

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument otherwise.
Engine::Color ParseHexColor(const std::string& text);

}  // namespace App
