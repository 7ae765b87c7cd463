/*
 * Shows a level's picture by giving the renderer the theme's material and shifting its texture to
 * the right part of the sheet. Awake has to run first, since it keeps the authored framing that
 * each later change starts from.
 */
#include "presentation/LevelSpecificBackground.h"

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace Game::Levels {

void LevelSpecificBackground::Awake() {
    if (const auto* renderer = GetComponent<Engine::MeshRenderer>()) {
        originalOffset = renderer->material.textureOffset;
        originalScale = renderer->material.textureScale;
    }
}

// A count below 1 is taken as 1. On a sheet of 4 by 2, level 7 gives k = 6, column 2 and row 1, so
// the offset is (0.5, -0.5); level 9 is back at the first picture.
glm::vec2 LevelSpecificBackground::PictureOffset(
    const Tolvik::Levels::Core::LevelId& levelId) const {
    const int columns = uCount > 0 ? uCount : 1;
    const int rows = vCount > 0 ? vCount : 1;
    const int pictures = columns * rows;
    // Non-negative for every level number, so a sheet never runs off its first row.
    const int k = ((levelId.levelNo - 1) % pictures + pictures) % pictures;
    const int column = k % columns;
    const int row = k / columns;
    return {static_cast<float>(column) / static_cast<float>(columns),
            -static_cast<float>(row) / static_cast<float>(rows)};
}

void LevelSpecificBackground::SetBackgroundForLevel(const Tolvik::Levels::Core::LevelId& levelId,
                                                    const Assets::Theme& theme) {
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    // The assignment replaces the whole material, framing included, so scale and offset must be
    // set after it. Starting from the authored offset keeps repeated calls from adding up.
    renderer->material = theme.backgroundMaterial;
    renderer->material.textureScale = originalScale;
    renderer->material.textureOffset = originalOffset + PictureOffset(levelId);
}

}  // namespace Game::Levels
