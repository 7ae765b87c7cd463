#pragma once

#include <glm/vec2.hpp>

#include "board/LevelId.h"
#include "board/Theme.h"
#include "platform/Component.h"

namespace Game::Levels {

// The background behind the board: one picture of the theme's sheet of uCount by vCount
// pictures, chosen by the level number. The object's mesh renderer, as authored, frames the
// sheet's first picture; without a renderer nothing is shown.
class LevelSpecificBackground : public Engine::Component {
  public:
    // Pictures per row of the sheet, and rows.
    int uCount = 1;
    int vCount = 1;

    // Copies the renderer's texture framing as authored.
    void Awake() override;

    // Levels 1, 2, 3, ... show the pictures row by row, starting again after uCount * vCount.
    void SetBackgroundForLevel(const Tolvik::Levels::Core::LevelId& levelId,
                               const Assets::Theme& theme);

    // The texture offset of a level's picture, relative to the first picture.
    glm::vec2 PictureOffset(const Tolvik::Levels::Core::LevelId& levelId) const;

  private:
    // The framing of the first picture: the renderer's texture offset and scale as authored.
    glm::vec2 originalOffset{0.0f};
    glm::vec2 originalScale{1.0f};
};

}  // namespace Game::Levels
