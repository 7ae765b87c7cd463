// The pictures a material can name: every sheet and tile of the picture record, painted on
// request. The record is read through the process's resource folder on first use.
#pragma once

#include <memory>
#include <string>

#include "platform/raster/Bitmap.h"
#include "platform/raster/PictureRecipe.h"

namespace Engine::Raster {

class PictureLibrary {
  public:
    PictureLibrary() = default;
    // A library of a record already read (tests, benchmarks).
    explicit PictureLibrary(PictureBook book);

    // Throws PictureAssetError when the record is missing or broken, or names no such picture.
    Bitmap Render(const std::string& name);
    const PictureBook& Book();

  private:
    std::unique_ptr<PictureBook> book;
};

}  // namespace Engine::Raster
