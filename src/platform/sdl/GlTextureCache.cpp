// Paints a named picture on first use, uploads it with mipmaps and keeps it while it is drawn.
#include "platform/sdl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <exception>
#include <iostream>

#include "platform/raster/Bitmap.h"
#include "platform/raster/PictureLibrary.h"

namespace Engine::Sdl {

GlTextureCache::GlTextureCache() : pictures(std::make_unique<Raster::PictureLibrary>()) {
    // Tiles are seen at a slant; anisotropic filtering keeps their faces sharp there.
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        GLfloat largest = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &largest);
        maxAnisotropy = std::min(largest, 4.0f);
    }
}

GlTextureCache::~GlTextureCache() {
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
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.stride / 4);
    // Cairo's native-endian ARGB words are B, G, R, A bytes here; the rows go in top first, so
    // texture coordinate t = 0 is the picture's top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (maxAnisotropy > 1.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maxAnisotropy);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return (textures[name] = entry).id;
}

unsigned GlTextureCache::Find(const std::string& name) {
    if (const auto found = textures.find(name); found != textures.end()) {
        found->second.lastUsed = frame;
        return found->second.id;
    }
    if (failed.count(name) != 0) {
        return 0;
    }
    try {
        return Upload(name, pictures->Render(name));
    } catch (const std::exception& error) {
        failed.insert(name);
        std::cerr << "burrow: " << error.what() << "\n";
        return 0;
    }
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
