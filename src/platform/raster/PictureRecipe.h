// The recipes of the pictures the game paints itself: background sheets of soft ground scenes
// and the small textures of the board's tiles, read from one asset record.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Raster {

// Where the record lives below the resource folder.
inline constexpr const char* PICTURES_RESOURCE = "pictures/pictures.json";

// A picture record that cannot be read, or a picture it does not name.
class PictureAssetError : public std::runtime_error {
  public:
    PictureAssetError(const std::string& asset, const std::string& problem)
        : std::runtime_error(asset + ": " + problem) {}
};

// A colour without alpha, each channel 0 to 1.
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// The colours of one sheet's scenes.
struct PicturePalette {
    std::vector<Rgb> ground;  // at least two: the gradient runs from the first to the second
    std::vector<Rgb> grass;
    std::vector<Rgb> leaves;
    std::vector<Rgb> stones;
    std::vector<Rgb> water;    // shallow, then deep
    std::vector<Rgb> flowers;  // needed only by pictures that show flowers
    Rgb dusk{0.45f, 0.35f, 0.55f};
    Rgb glow{1.0f, 0.9f, 0.55f};
    // What the finished picture is pulled towards, so that it stays low in contrast.
    Rgb haze{0.5f, 0.5f, 0.5f};
};

// One scene of a sheet: how much of each element it shows, each 0 to 1.
struct PictureRecipe {
    std::uint32_t seed = 1;
    float grass = 0.0f;
    float leaves = 0.0f;
    float stones = 0.0f;
    float water = 0.0f;
    float pads = 0.0f;  // lily pads on the water
    float flowers = 0.0f;
    float dusk = 0.0f;
};

// A sheet of columns x rows square pictures, listed row by row from the top left.
struct SheetRecipe {
    std::string name;
    int columns = 1;
    int rows = 1;
    int pictureSizePixels = 256;
    // 1 keeps the painted contrast; lower values pull every pixel towards the haze colour.
    float contrast = 0.6f;
    // The radius of the blur laid over each finished picture.
    int softnessPixels = 0;
    PicturePalette palette;
    std::vector<PictureRecipe> pictures;
};

enum class TilePattern { SPECKLE = 0, GRAIN, PLANKS, COBBLE, FROST, MOSS };

// A small square texture for a tile's face.
struct TileRecipe {
    std::string name;
    int sizePixels = 128;
    TilePattern pattern = TilePattern::SPECKLE;
    // The base colour first, then a darker and a lighter one.
    std::vector<Rgb> colors;
    // How strongly the pattern shows, 0 to 1.
    float strength = 0.5f;
    std::uint32_t seed = 1;
};

struct PictureBook {
    std::vector<SheetRecipe> sheets;
    std::vector<TileRecipe> tiles;

    const SheetRecipe* FindSheet(const std::string& name) const;
    const TileRecipe* FindTile(const std::string& name) const;
};

// Every key is checked; `assetName` names the record in the PictureAssetError of a fault.
PictureBook ReadPictureBook(const std::string& jsonText, const std::string& assetName);

}  // namespace Engine::Raster
