// The asset record of the board's answers to the player: the shake of a refused swipe, the
// pulse of the guided move's pointer, and the direction cues shown while a creature is pressed.
#pragma once

#include <string>
#include <string_view>

namespace Game::Assets {

// Every value is editor data with its unit in its name; the shipped record is
// config/board-feedback.json, and a record may leave out any field, which keeps its default.
struct BoardFeedback {
    static constexpr const char* RECORD = "config/board-feedback.json";

    // A refused swipe: the creature shakes its head, turning to each side and back.
    float refusalShakeSeconds = 0.36f;
    float refusalShakeDegrees = 16.0f;
    float refusalShakeCycles = 2.5f;
    // ... and the guided move's pointer grows to this scale and back, once.
    float pointerPulseSeconds = 0.4f;
    float pointerPulseScale = 1.25f;

    // While a creature is pressed: an arrow towards each cell it can be swiped to, hovering
    // this high (above the walls and creatures) and seen over the board this far out from the
    // creature.
    float cueHeightCells = 0.56f;
    float cueDistanceCells = 0.62f;
    // The arrows' opacity, faint, and for the way the drag points now; and their scale then.
    float cueAlpha = 0.45f;
    float cueChosenAlpha = 0.9f;
    float cueChosenScale = 1.2f;
    // A drag shorter than this from the press point points nowhere yet.
    float cueMinimumDragCells = 0.04f;

    // Throws AssetFormatError "<source>: <field>: <problem>" for text that is not a JSON object,
    // an unknown field, a value that is not a number, and values out of range: durations,
    // degrees, cycles, distances and scales above 0, opacities from 0 to 1.
    static BoardFeedback Parse(std::string_view text, const std::string& source);
};

}  // namespace Game::Assets
