// Paints a named picture on first use, uploads it with mipmaps and keeps it while it is drawn.
#include "platform/sdl/GlTextureCache.h"

#include <epoxy/gl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "platform/raster/Bitmap.h"
#include "platform/raster/PictureLibrary.h"
#include "platform/sdl/Multisampling.h"

namespace Engine::Sdl {

namespace {

// The next mipmap level: each pixel the mean of the two by two it covers (an odd last row or
// column folds into its neighbour); empty below one pixel.
Raster::Bitmap Halved(const Raster::Bitmap& from) {
    Raster::Bitmap to;
    if (from.width <= 1 && from.height <= 1) {
        return to;
    }
    to.width = std::max(1, from.width / 2);
    to.height = std::max(1, from.height / 2);
    to.stride = to.width * 4;
    to.pixels.resize(static_cast<std::size_t>(to.stride) * to.height);
    for (int y = 0; y < to.height; ++y) {
        const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < to.width; ++x) {
            const int x0 = std::min(2 * x, from.width - 1),
                      x1 = std::min(2 * x + 1, from.width - 1);
            const auto at = [&](int px, int py) {
                return &from.pixels[static_cast<std::size_t>(py) * from.stride + px * 4];
            };
            std::uint8_t* out = &to.pixels[static_cast<std::size_t>(y) * to.stride + x * 4];
            for (int c = 0; c < 4; ++c) {
                const int sum = at(x0, y0)[c] + at(x1, y0)[c] + at(x0, y1)[c] + at(x1, y1)[c];
                out[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return to;
}

// The picture and its smaller levels, down to one pixel.
std::vector<Raster::Bitmap> WithMipmaps(Raster::Bitmap picture) {
    std::vector<Raster::Bitmap> levels;
    levels.push_back(std::move(picture));
    for (Raster::Bitmap smaller = Halved(levels.back()); !smaller.IsEmpty();
         smaller = Halved(levels.back())) {
        levels.push_back(std::move(smaller));
    }
    return levels;
}

}  // namespace

// What a painting thread hands back: the levels, or why there are none.
struct GlTextureCache::Painted {
    std::vector<Raster::Bitmap> levels;
    std::string error;
};

GlTextureCache::GlTextureCache() : pictures(std::make_unique<Raster::PictureLibrary>()) {
    // Tiles are seen at a slant; anisotropic filtering keeps their faces sharp there. A
    // software renderer takes several samples per pixel for it, which more than doubles the
    // cost of a frame with a textured backdrop: there the mipmaps alone do.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
        !IsSoftwareRenderer(renderer != nullptr ? renderer : "")) {
        GLfloat largest = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &largest);
        maxAnisotropy = std::min(largest, 4.0f);
    }
}

GlTextureCache::~GlTextureCache() {
    for (auto& [name, waiting] : pending) {
        waiting.painting.wait();  // it paints into the library, which goes with this cache
        glDeleteTextures(1, &waiting.id);
    }
    for (auto& [name, entry] : textures) {
        glDeleteTextures(1, &entry.id);
    }
}

unsigned GlTextureCache::Upload(const std::string& name, const Raster::Bitmap& bitmap) {
    if (const auto found = textures.find(name); found != textures.end()) {
        glDeleteTextures(1, &found->second.id);
        textures.erase(found);
    }
    Entry entry;
    entry.lastUsed = frame;
    glGenTextures(1, &entry.id);
    UploadLevels(entry.id, WithMipmaps(bitmap));
    return (textures[name] = entry).id;
}

void GlTextureCache::UploadLevels(unsigned id, std::vector<Raster::Bitmap> levels) {
    ++uploads;
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Cairo's native-endian ARGB words are B, G, R, A bytes here; the rows go in top first, so
    // texture coordinate t = 0 is the picture's top. The smaller levels are averaged on the
    // painting thread rather than by glGenerateMipmap: a software driver compiles a shader for
    // that, which costs more than the averaging.
    // Every level's room at once: a level added by glTexImage2D can have the driver make the
    // texture anew and copy the levels before it.
    const bool storage =
        epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    if (storage) {
        glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8,
                       levels.front().width, levels.front().height);
    }
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Raster::Bitmap& bitmap = levels[level];
        glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride / 4);
        if (storage) {
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, bitmap.width,
                            bitmap.height, GL_BGRA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.width,
                         bitmap.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        }
        levels[level] = {};  // the driver has its copy: the peak holds one of them, not two
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    std::max(0, static_cast<int>(levels.size()) - 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (maxAnisotropy > 1.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maxAnisotropy);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

unsigned GlTextureCache::Find(const std::string& name) {
    const unsigned id = Request(name);
    const std::vector<unsigned> lost = ResolvePending();
    return std::find(lost.begin(), lost.end(), id) != lost.end() ? 0 : id;
}

unsigned GlTextureCache::Request(const std::string& name) {
    if (const auto found = textures.find(name); found != textures.end()) {
        found->second.lastUsed = frame;
        return found->second.id;
    }
    if (const auto waiting = pending.find(name); waiting != pending.end()) {
        return waiting->second.id;
    }
    if (failed.count(name) != 0) {
        return 0;
    }
    try {
        pictures->Book();  // read here, once: the painting threads only look things up in it
    } catch (const std::exception& error) {
        failed.insert(name);
        std::cerr << "burrow: " << error.what() << "\n";
        return 0;
    }
    Pending next;
    glGenTextures(1, &next.id);
    next.painting = std::async(std::launch::async, [library = pictures.get(), name] {
        auto painted = std::make_unique<Painted>();
        try {
            painted->levels = WithMipmaps(library->Render(name));
        } catch (const std::exception& error) {
            painted->error = error.what();
        }
        return painted;
    });
    const unsigned id = next.id;
    pending.emplace(name, std::move(next));
    return id;
}

std::vector<unsigned> GlTextureCache::ResolvePending() {
    std::vector<unsigned> lost;
    for (auto& [name, waiting] : pending) {
        const std::unique_ptr<Painted> painted = waiting.painting.get();
        if (!painted->error.empty()) {
            failed.insert(name);
            std::cerr << "burrow: " << painted->error << "\n";
            glDeleteTextures(1, &waiting.id);
            lost.push_back(waiting.id);
            continue;
        }
        UploadLevels(waiting.id, std::move(painted->levels));
        textures[name] = Entry{waiting.id, frame};
    }
    if (!pending.empty()) {
        pending.clear();
#if defined(__GLIBC__)
        // The painting threads' memory is free again, but the allocator keeps it for those
        // threads, which are gone; a picture is painted seldom, so it is handed back now.
        malloc_trim(0);
#endif
    }
    return lost;
}

void GlTextureCache::EndFrame() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > UNUSED_FRAMES) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    ++frame;
}

}  // namespace Engine::Sdl
