// Paints the game's own pictures with Cairo from their recipes: soft, low-contrast scenes of
// ground seen from above (grass, leaves, stones, water, dusk) for the background sheets, and
// the small textures of tile faces. The same recipe always gives the same pixels.
#pragma once

#include <cstddef>

#include "platform/raster/Bitmap.h"
#include "platform/raster/PictureRecipe.h"

namespace Engine::Raster {

// Every picture of the sheet in its cell, row by row from the top left; opaque.
Bitmap PaintSheet(const SheetRecipe& sheet);
// One picture of the sheet alone, pictureSizePixels square.
Bitmap PaintPicture(const SheetRecipe& sheet, std::size_t index);
// Opaque, sizePixels square.
Bitmap PaintTile(const TileRecipe& tile);

}  // namespace Engine::Raster
