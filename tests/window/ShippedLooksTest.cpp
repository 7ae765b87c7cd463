// The themes record and the picture record agree: every sheet a theme names exists, laid out in
// the background's grid, and every texture of a tile or wall is a tile of the picture record.
// Here because this program links both the game's records and the painter.
#include <gtest/gtest.h>

#include "app/ThemeLooks.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/raster/PictureRecipe.h"

namespace {

TEST(ShippedLooks, EveryThemesPicturesAreInThePictureRecordInTheBackgroundsGrid) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const App::ThemeLooks themes =
        App::ReadThemeLooks(*resources.ReadText(App::THEMES_RECORD), App::THEMES_RECORD);
    const Engine::Raster::PictureBook pictures = Engine::Raster::ReadPictureBook(
        *resources.ReadText(Engine::Raster::PICTURES_RESOURCE), Engine::Raster::PICTURES_RESOURCE);
    for (const App::ThemeLook& theme : themes.themes) {
        SCOPED_TRACE(theme.name);
        const Engine::Raster::SheetRecipe* sheet = pictures.FindSheet(theme.backgroundSheet);
        ASSERT_NE(sheet, nullptr) << theme.backgroundSheet;
        EXPECT_EQ(sheet->columns, themes.background.uCount);
        EXPECT_EQ(sheet->rows, themes.background.vCount);
        for (const std::string& texture : {theme.tile.texture, theme.wall.texture}) {
            if (!texture.empty()) {
                EXPECT_NE(pictures.FindTile(texture), nullptr) << texture;
            }
        }
    }
}

}  // namespace
