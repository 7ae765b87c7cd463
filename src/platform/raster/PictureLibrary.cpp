// Finds a picture of the record by name and paints it.
#include "platform/raster/PictureLibrary.h"

#include "platform/Services.h"
#include "platform/raster/PicturePainter.h"

namespace Engine::Raster {

// Looks up a picture by name and paints it anew on each call. Render goes through Book, which
// reads the record on first use and keeps it; a library built from a finished book does not read
// the resource folder.
PictureLibrary::PictureLibrary(PictureBook book)
    : book(std::make_unique<PictureBook>(std::move(book))) {}

const PictureBook& PictureLibrary::Book() {
    if (!book) {
        const auto& resources = Services::Current().resources;
        const std::optional<std::string> text =
            resources ? resources->ReadText(PICTURES_RESOURCE) : std::nullopt;
        if (!text) {
            throw PictureAssetError(
                PICTURES_RESOURCE,
                "not found in " + (resources ? resources->Describe() : std::string("(no folder)")));
        }
        // Stored only once parsing has succeeded, so after a failure the next call tries again.
        book = std::make_unique<PictureBook>(ReadPictureBook(*text, PICTURES_RESOURCE));
    }
    return *book;
}

Bitmap PictureLibrary::Render(const std::string& name) {
    const PictureBook& pictures = Book();
    // Sheets are searched first, so a sheet hides a tile of the same name.
    if (const SheetRecipe* sheet = pictures.FindSheet(name)) {
        return PaintSheet(*sheet);
    }
    if (const TileRecipe* tile = pictures.FindTile(name)) {
        return PaintTile(*tile);
    }
    throw PictureAssetError(PICTURES_RESOURCE, "no picture named \"" + name + "\"");
}

}  // namespace Engine::Raster
