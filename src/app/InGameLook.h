// The numbers of the in-game and outcome menus that are not prices: animation times, when the
// hint button's arrow shows, how far the coin counter drops, how long a notice stays.
#pragma once

#include <memory>
#include <string>

namespace Engine {
class ResourceFolder;
}

namespace App {

inline constexpr const char* IN_GAME_LOOK_RECORD = "config/in-game-menu.json";

struct InGameLook {
    float movesLeftChangeSeconds = 0.4f;
    int attentionArrowRestartsBeforeFirst = 3;
    int attentionArrowEveryRestarts = 2;
    float hintButtonShowSeconds = 0.25f;
    float coinCounterInSeconds = 0.25f;
    float coinCounterCountSeconds = 0.6f;
    float coinCounterLingerSeconds = 0.7f;
    float coinCounterOutSeconds = 0.3f;
    // How far below its resting place the counter stands while it counts.
    float coinCounterDropUnits = 60.0f;
    float countdownHighlightSeconds = 0.45f;
    float noticeSeconds = 9.0f;
};

// The record's values over the defaults; a missing record leaves the defaults. Throws
// AssetFormatError "<record>: <field>: <problem>" for a bad one.
InGameLook LoadInGameLook(const Engine::ResourceFolder& resources);
InGameLook ParseInGameLook(const std::string& text, const std::string& record);

}  // namespace App
