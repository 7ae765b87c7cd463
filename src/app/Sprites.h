// The names of the user interface's pictures: each is an SVG file assets/ui/<name>.svg.
#pragma once

#include <array>

namespace App::Sprites {

inline constexpr const char* COIN = "coin";
inline constexpr const char* STAR = "star";
inline constexpr const char* LOCK = "lock";
inline constexpr const char* UNDO = "undo";
inline constexpr const char* RESTART = "restart";
inline constexpr const char* HINT = "hint";
inline constexpr const char* FREE_HINT = "free-hint";
inline constexpr const char* HOME = "home";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* SOUND_ON = "sound-on";
inline constexpr const char* SOUND_OFF = "sound-off";
inline constexpr const char* MUSIC_ON = "music-on";
inline constexpr const char* MUSIC_OFF = "music-off";
inline constexpr const char* LANGUAGE = "language";
inline constexpr const char* WEB = "web";
inline constexpr const char* PRIVACY = "privacy";
inline constexpr const char* RATE = "rate";
inline constexpr const char* PLAY = "play";
inline constexpr const char* NEXT = "next";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* ARROW = "arrow";
inline constexpr const char* NEW_BADGE = "new-badge";
// Three generic glyphs for the maker's social pages.
inline constexpr const char* SOCIAL_CHAT = "social-chat";
inline constexpr const char* SOCIAL_CAMERA = "social-camera";
inline constexpr const char* SOCIAL_VIDEO = "social-video";
// A panel frame, nine-sliced.
inline constexpr const char* FRAME = "frame";
// A rounded outline, nine-sliced: a level button's edge, the keyboard's focus ring.
inline constexpr const char* OUTLINE = "outline";

inline constexpr std::array<const char*, 27> ALL = {
    COIN,      STAR,        LOCK,          UNDO,         RESTART,  HINT,      FREE_HINT,
    HOME,      SETTINGS,    SOUND_ON,      SOUND_OFF,    MUSIC_ON, MUSIC_OFF, LANGUAGE,
    WEB,       PRIVACY,     RATE,          PLAY,         NEXT,     CLOSE,     ARROW,
    NEW_BADGE, SOCIAL_CHAT, SOCIAL_CAMERA, SOCIAL_VIDEO, FRAME,    OUTLINE};

}  // namespace App::Sprites
