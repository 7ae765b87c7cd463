// Loading SVG sprites with librsvg and drawing them, and the rounded frames drawn by Cairo.
#include "platform/raster/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/Services.h"

namespace Engine::Raster {

namespace {

// Turns SVG sprites and generated rounded frames into Bitmaps that own their pixels, using Cairo
// image surfaces as scratch space. Info and Render both go through Load, which parses a sprite on
// first use and keeps its librsvg handle in the map until the destructor. Drawing then follows one
// path: NewSurface, a short-lived Cairo context, FromSurface to copy the pixels out, and
// destruction of the surface. Failures throw std::runtime_error after the Cairo and GLib objects
// at hand are released.
Bitmap FromSurface(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are copied with their stride, so any padding comes along and readers must step by
    // stride, not width * 4. The cast widens the product before it can overflow int.
    bitmap.pixels.assign(data, data + static_cast<std::size_t>(bitmap.stride) * height);
    return bitmap;
}

cairo_surface_t* NewSurface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the status of a surface object, not a null pointer, so even a
    // failed surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("Cannot make an image of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    return surface;
}

}  // namespace

// Takes the first double-quoted data-slice anywhere in the text, not only on the root element.
// Reading stops at the first value that isn't a number, leaving the rest zero: "12 8" gives (12,
// 8, 0, 0), and "4,4,4,4" gives (4, 0, 0, 0).
glm::vec4 ParseSliceBorders(const std::string& svg) {
    static const std::regex slice(R"re(data-slice\s*=\s*"([^"]*)")re");
    std::smatch match;
    glm::vec4 borders(0.0f);
    if (std::regex_search(svg, match, slice)) {
        std::istringstream values(match[1].str());
        for (int i = 0; i < 4 && (values >> borders[i]); ++i) {
        }
    }
    return borders;
}

SvgRasterizer::~SvgRasterizer() {
    for (auto& [name, loaded] : sprites) {
        g_object_unref(loaded.handle);
    }
}

// The returned reference stays valid as other sprites load, because std::map doesn't move its
// nodes and entries stay until destruction. A failed load stores nothing, so the next call tries
// again.
SvgRasterizer::Loaded& SvgRasterizer::Load(const std::string& name) {
    if (auto found = sprites.find(name); found != sprites.end()) {
        return found->second;
    }
    const std::string path = PathOf(name);
    const auto& resources = Services::Current().resources;
    const std::optional<std::string> text = resources ? resources->ReadText(path) : std::nullopt;
    if (!text) {
        throw std::runtime_error(path + ": no such sprite in " +
                                 (resources ? resources->Describe() : std::string("(none)")));
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()),
                                                   text->size(), &error);
    if (handle == nullptr) {
        // Copied into a string because freeing the error frees its message.
        const std::string reason = error != nullptr ? error->message : "not SVG";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw std::runtime_error(path + ": " + reason);
    }
    Loaded loaded;
    loaded.handle = handle;
    double width = 0.0;
    double height = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        // The map doesn't own the handle yet, so the destructor would not release it.
        g_object_unref(handle);
        throw std::runtime_error(path + ": the svg element needs a width and a height");
    }
    loaded.info.size = {static_cast<float>(width), static_cast<float>(height)};
    loaded.info.slice = ParseSliceBorders(*text);
    return sprites.emplace(name, loaded).first->second;
}

const SpriteInfo& SvgRasterizer::Info(const std::string& name) {
    return Load(name).info;
}

Bitmap SvgRasterizer::Render(const std::string& name, int width, int height) {
    Loaded& loaded = Load(name);
    // A zero or negative size becomes one pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    cairo_surface_t* surface = NewSurface(width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(loaded.handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        const std::string reason = error != nullptr ? error->message : "cannot draw it";
        if (error != nullptr) {
            g_error_free(error);
        }
        cairo_surface_destroy(surface);
        throw std::runtime_error(PathOf(name) + ": " + reason);
    }
    Bitmap bitmap = FromSurface(surface, width, height);
    cairo_surface_destroy(surface);
    return bitmap;
}

Bitmap RoundedCorners(float radius) {
    // A radius of 7.5 gives whole 8 and side 18: two borders of 8 and a middle of 2 pixels left to
    // stretch.
    const int whole = std::max(1, static_cast<int>(std::ceil(radius)));
    const int side = whole * 2 + 2;
    cairo_surface_t* surface = NewSurface(side, side);
    cairo_t* cr = cairo_create(surface);
    // r never exceeds whole, so opposite arcs cannot meet. A radius of 0 still gives r 0.5 on a
    // side of 4.
    const double r = std::max(0.5, static_cast<double>(radius));
    const double s = side;
    cairo_new_sub_path(cr);
    // With y pointing down, the arcs run clockwise from the top right corner. Cairo joins each to
    // the previous one with a straight edge, so their order matters.
    cairo_arc(cr, s - r, r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, s - r, s - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, r, s - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3.0 * M_PI / 2.0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    Bitmap bitmap = FromSurface(surface, side, side);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace Engine::Raster
