// The textures that the scene's materials name, painted by platform/raster and uploaded to GL.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Raster {
class PictureLibrary;
struct Bitmap;
}  // namespace Engine::Raster

namespace Engine::Sdl {

// A texture is painted and uploaded (with its mipmaps) the first time a material names it and
// is kept while it is drawn; one not drawn for UNUSED_FRAMES frames is let go. A name that
// cannot be painted is reported once on stderr and draws as 0 (no texture). Needs a current
// GL context for its whole life.
//
// Request starts the painting on a thread of its own and gives the texture's name at once;
// ResolvePending, before drawing, waits for what was requested and uploads it. Pictures
// requested together are painted side by side, and the main thread goes on meanwhile.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    static constexpr std::uint64_t UNUSED_FRAMES = 600;

    // The GL texture of a picture, or 0; painted and uploaded before it returns.
    unsigned Find(const std::string& name);
    // The GL texture of a picture, or 0; a new one is painted meanwhile and is uploaded by
    // ResolvePending.
    unsigned Request(const std::string& name);
    // Uploads what Request started. Returns the textures that could not be painted after
    // all: draw those parts as 0.
    std::vector<unsigned> ResolvePending();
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
    struct Painted;
    struct Pending {
        unsigned id = 0;
        std::future<std::unique_ptr<Painted>> painting;
    };

    void UploadLevels(unsigned id, std::vector<Raster::Bitmap> levels);

    std::unique_ptr<Raster::PictureLibrary> pictures;
    std::unordered_map<std::string, Entry> textures;
    std::unordered_map<std::string, Pending> pending;
    std::set<std::string> failed;
    std::uint64_t frame = 0;
    std::uint64_t uploads = 0;
    float maxAnisotropy = 1.0f;
};

}  // namespace Engine::Sdl
