// The textures that the scene's materials name, painted by platform/raster and uploaded to GL.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace Engine::Raster {
class PictureLibrary;
struct Bitmap;
}  // namespace Engine::Raster

namespace Engine::Sdl {

// A texture is painted and uploaded (with its mipmaps) the first time a material names it and
// is kept while it is drawn; one not drawn for UNUSED_FRAMES frames is let go. A name that
// cannot be painted is reported once on stderr and draws as 0 (no texture). Needs a current
// GL context for its whole life.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    static constexpr std::uint64_t UNUSED_FRAMES = 600;

    // The GL texture of a picture, or 0.
    unsigned Find(const std::string& name);
    // A bitmap uploaded under a name of its own (tests, pictures made elsewhere).
    unsigned Upload(const std::string& name, const Raster::Bitmap& bitmap);
    // Call once per drawn frame, after drawing.
    void EndFrame();
    std::size_t Count() const { return textures.size(); }
    // Grows at every upload: a picture kept from an earlier frame may have changed with it.
    std::uint64_t Uploads() const { return uploads; }

  private:
    struct Entry {
        unsigned id = 0;
        std::uint64_t lastUsed = 0;
    };

    std::unique_ptr<Raster::PictureLibrary> pictures;
    std::unordered_map<std::string, Entry> textures;
    std::set<std::string> failed;
    std::uint64_t frame = 0;
    std::uint64_t uploads = 0;
    float maxAnisotropy = 1.0f;
};

}  // namespace Engine::Sdl
