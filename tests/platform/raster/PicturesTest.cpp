// The pictures the game paints: the record's reader refuses what it cannot use, a sheet holds
// its pictures in their cells, the same recipe paints the same pixels, and every shipped
// background stays soft and low in contrast, so that it never competes with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/PicturePainter.h"
#include "platform/raster/PictureRecipe.h"

namespace {

using Engine::Raster::Bitmap;
using Engine::Raster::PictureAssetError;
using Engine::Raster::ReadPictureBook;

// Reads the whole record in one go. A file that cannot be opened gives an empty string here, and
// the failure shows only when the text is parsed.
std::string ShippedRecord() {
    std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" + Engine::Raster::PICTURES_RESOURCE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The luminance of each pixel of a square cell of the bitmap, 0 to 1.
std::vector<float> Luminance(const Bitmap& bitmap, int left, int top, int size) {
    std::vector<float> values;
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            // Stride is counted in bytes per row and a pixel takes 4 bytes, so x is scaled and y
            // is not.
            const std::uint8_t* px =
                &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.stride + x * 4];
            // The bytes lie in the order blue, green, red, as the weights show; swapping them
            // would misjudge coloured areas. The weights add up to 1, so white gives 1.0.
            values.push_back((0.0722f * px[0] + 0.7152f * px[1] + 0.2126f * px[2]) / 255.0f);
        }
    }
    // Sorted so that the caller can read percentiles by index. The position of each pixel is lost.
    std::sort(values.begin(), values.end());
    return values;
}

// A small valid record that both the reader's and the painter's tests build on. The broken cases
// look for exact pieces of this text, spacing included, and one relies on the palette having no
// flowerColors.
const char* const SMALL = R"({"sheets": [{"name": "s", "columns": 2, "rows": 1,
    "pictureSizePixels": 32, "softnessPixels": 1,
    "palette": {"groundColors": ["#806040", "#604830"], "grassColors": ["#50a040"],
                "leafColors": ["#c08040"], "stoneColors": ["#909090"],
                "waterColors": ["#6090a0", "#305060"]},
    "pictures": [{"seed": 1, "grass": 1}, {"seed": 2, "stones": 1, "water": 0.5}]}],
  "tiles": [{"name": "t", "sizePixels": 16, "pattern": "planks",
             "colors": ["#a08060", "#806040", "#c0a080"]}]})";

TEST(PictureRecord, BrokenRecordsNameTheirFault) {
    // Works on a copy and changes the first match only. If the piece is not found, the position is
    // npos and replace throws, so a case cannot silently run on the unchanged record after SMALL
    // is edited.
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Each case makes one change and names the path the reader must report. Three columns ask for
    // 3 pictures where the record lists 2, and the tile renamed to "s" clashes with the sheet,
    // since sheets and tiles share one set of names.
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {replace(SMALL, "\"columns\": 2", "\"columns\": 3"),
         "sheets[0] \"s\".pictures: not a list of columns x rows = 3 pictures"},
        {replace(SMALL, "\"grass\": 1}", "\"grass\": 1.5}"),
         "sheets[0] \"s\".pictures[0].grass: out of range 0 to 1: 1.5"},
        {replace(SMALL, "\"#50a040\"", "\"green\""),
         "palette.grassColors[0]: not a colour written #rrggbb: \"green\""},
        {replace(SMALL, "\"seed\": 1,", "\"seed\": 1, \"flowers\": 0.5,"),
         "pictures[0].flowers: the palette has no flowerColors"},
        {replace(SMALL, "\"planks\"", "\"tartan\""), "tiles[0] \"t\".pattern: not one of"},
        {replace(SMALL, "\"name\": \"t\"", "\"name\": \"s\""),
         "tiles[0]: the name \"s\" is taken twice"},
        {replace(SMALL, "\"softnessPixels\"", "\"softness\""), "unknown key \"softness\""},
        {"[1, 2]", "the record: not an object"},
    };
    // A record accepted by mistake is reported by the fault it should have raised, because the
    // text itself is long.
    for (const auto& c : cases) {
        try {
            ReadPictureBook(c.text, "pictures/pictures.json");
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const PictureAssetError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("pictures/pictures.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

TEST(PicturePainter, ASheetHoldsItsPicturesInTheirCellsAndTheSameRecipePaintsTheSame) {
    const auto book = ReadPictureBook(SMALL, "small");
    const auto& sheet = book.sheets.front();
    const Bitmap painted = Engine::Raster::PaintSheet(sheet);
    // Two columns of 32 pixels side by side, one row high.
    EXPECT_EQ(painted.width, 64);
    EXPECT_EQ(painted.height, 32);
    const Bitmap again = Engine::Raster::PaintSheet(sheet);
    // The whole buffer is compared, so the painting may depend on nothing but the recipe and its
    // seeds.
    EXPECT_EQ(painted.pixels, again.pixels);
    // The right cell is the second picture, painted alone.
    const Bitmap second = Engine::Raster::PaintPicture(sheet, 1);
    // The comparison goes row by row because the two bitmaps differ in width and each needs its
    // own stride. The sheet is read from 32 * 4 bytes into the row, where the second cell begins.
    for (int y = 0; y < 32; ++y) {
        ASSERT_TRUE(
            std::equal(&second.pixels[static_cast<std::size_t>(y) * second.stride],
                       &second.pixels[static_cast<std::size_t>(y) * second.stride + 32 * 4],
                       &painted.pixels[static_cast<std::size_t>(y) * painted.stride + 32 * 4]))
            << "row " << y;
    }
    // Without this, a painter that ignored the recipe and drew one picture everywhere would pass
    // the checks above.
    EXPECT_NE(Engine::Raster::PaintPicture(sheet, 0).pixels, second.pixels);
    // Starts at byte 3, the alpha of the first pixel, and steps from pixel to pixel.
    for (std::size_t i = 3; i < painted.pixels.size(); i += 4) {
        ASSERT_EQ(painted.pixels[i], 255) << "opaque";
    }
    const Bitmap tile = Engine::Raster::PaintTile(book.tiles.front());
    EXPECT_EQ(tile.width, 16);
    EXPECT_EQ(tile.pixels, Engine::Raster::PaintTile(book.tiles.front()).pixels);
}

TEST(PicturePainter, ShippedBackgroundsAreSoftAndLowInContrast) {
    const auto book = ReadPictureBook(ShippedRecord(), Engine::Raster::PICTURES_RESOURCE);
    // Guards the loop below, which would pass without checking anything if the book held no
    // sheets.
    ASSERT_GE(book.sheets.size(), 8u);
    for (const auto& sheet : book.sheets) {
        const Bitmap painted = Engine::Raster::PaintSheet(sheet);
        const int size = sheet.pictureSizePixels;
        for (int i = 0; i < sheet.columns * sheet.rows; ++i) {
            // Cells are numbered row by row. In a sheet of 4 columns with pictures of 256 pixels,
            // picture 6 lies in column 2 and row 1, so its corner is at 512, 256.
            const std::vector<float> l =
                Luminance(painted, i % sheet.columns * size, i / sheet.columns * size, size);
            // The 2nd and 98th percentiles stand in for the darkest and lightest pixel, so that a
            // few specks do not decide the contrast. Multiplying before dividing keeps the integer
            // arithmetic from giving 0: a cell of 1024 pixels uses entries 20 and 1003.
            const float low = l[l.size() * 2 / 100];
            const float high = l[l.size() * 98 / 100];
            // The shipped pictures span 0.06 to 0.16 of the range; at a fifth of it a picture
            // starts to pull the eye from the board.
            EXPECT_LT(high - low, 0.2f)
                << sheet.name << " picture " << i << ": " << low << " to " << high;
        }
    }
}

}  // namespace
