// Pango layouts, their cache, and drawing them with Cairo.
#include "platform/raster/TextRasterizer.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Engine::Raster {

namespace {

std::string Key(std::string_view text, const TextStyle& style, float wrapWidth, TextAlign align) {
    std::string key;
    key.reserve(text.size() + style.font.size() + style.language.size() + 48);
    key.append(style.font).push_back('\x1f');
    key.append(std::to_string(style.size)).push_back('\x1f');
    key.push_back(style.bold ? 'b' : '-');
    key.push_back(style.italic ? 'i' : '-');
    key.append(std::to_string(style.lineSpacing)).push_back('\x1f');
    key.append(style.language).push_back('\x1f');
    key.append(std::to_string(wrapWidth > 0.0f ? wrapWidth : 0.0f)).push_back('\x1f');
    key.push_back(static_cast<char>('0' + static_cast<int>(align)));
    key.push_back('\x1f');
    key.append(text);
    return key;
}

PangoAlignment ToPango(TextAlign align) {
    switch (align) {
        case TextAlign::CENTER:
            return PANGO_ALIGN_CENTER;
        case TextAlign::RIGHT:
            return PANGO_ALIGN_RIGHT;
        case TextAlign::LEFT:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

// No line break inside any run of characters between spaces.
void KeepWordsWhole(std::string_view text, PangoAttrList* attributes) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
            keep->start_index = static_cast<guint>(start);
            keep->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, keep);
        }
        start = end + 1;
    }
}

// Fontconfig keeps the configuration it loaded for the life of the process, and a pattern's
// elements (the rule that rejects bitmap fonts among them) hang from it by self-relative
// offsets, which a leak checker cannot follow. At exit an empty configuration takes its place:
// fontconfig drops its own reference, and the loaded one is freed once the last font map lets
// go of its own. FcFini would free more, but it aborts on its own check while anything still
// holds a pattern of the font cache.
void ReleaseFontConfiguration() {
    FcConfig* empty = FcConfigCreate();
    if (empty == nullptr) {
        return;
    }
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);  // fontconfig holds it now, or it failed and this frees it
}

// Set once the object it is attached to has been finalised, whichever thread did it.
struct Finalised {
    std::mutex mutex;
    std::condition_variable done;
    bool finalised = false;
};

void NotifyFinalised(gpointer data) {
    auto* finalised = static_cast<std::shared_ptr<Finalised>*>(data);
    {
        const std::lock_guard<std::mutex> lock((*finalised)->mutex);
        (*finalised)->finalised = true;
    }
    (*finalised)->done.notify_all();
    delete finalised;
}

// Lets go of a font map and waits until it is finalised. Pango matches and sorts each new
// pattern on threads of its own, and each holds the map until it is done, so the map (with its
// fonts, patterns and fontconfig's configuration) may outlive the last reference here by the
// time of a sort; a process that ends meanwhile ends with them in use. The wait is bounded,
// in case something else holds the map.
void ReleaseFontMap(PangoFontMap* fontMap) {
    const auto finalised = std::make_shared<Finalised>();
    // Object data is freed at the very end of finalising, after Pango's own clean-up.
    g_object_set_data_full(G_OBJECT(fontMap), "burrow-finalised",
                           new std::shared_ptr<Finalised>(finalised), NotifyFinalised);
    g_object_unref(fontMap);
    std::unique_lock<std::mutex> lock(finalised->mutex);
    finalised->done.wait_for(lock, std::chrono::seconds(2), [&] { return finalised->finalised; });
}

// Pango's names for the game's language codes where they differ: Chinese is simplified.
std::string PangoLanguage(const std::string& code) {
    return code == "zh" ? "zh-cn" : code;
}

}  // namespace

TextRasterizer::TextRasterizer(std::size_t capacity)
    : capacity(std::max<std::size_t>(capacity, 1)) {}

TextRasterizer::~TextRasterizer() {
    Clear();
    if (context != nullptr) {
        g_object_unref(context);
    }
    if (fontMap != nullptr) {
        // The map's fonts and font sets hold one another and the map; shutting it down breaks
        // those rings, so that unreferencing it lets everything go.
        if (PANGO_IS_FC_FONT_MAP(fontMap)) {
            pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap));
        }
        ReleaseFontMap(fontMap);
    }
}

void TextRasterizer::Clear() {
    for (auto& [key, entry] : entries) {
        g_object_unref(entry.layout);
    }
    entries.clear();
    recency.clear();
}

void TextRasterizer::EnsureContext() {
    if (context != nullptr) {
        return;
    }
    // Made on first use, so a program that never lays out text pays nothing for fontconfig.
    static std::once_flag releaseAtExit;
    std::call_once(releaseAtExit, [] { std::atexit(ReleaseFontConfiguration); });
    fontMap = pango_cairo_font_map_new();
    context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

TextRasterizer::Entry& TextRasterizer::Layout(std::string_view text, const TextStyle& style,
                                              float wrapWidth, TextAlign align) {
    std::string key = Key(text, style, wrapWidth, align);
    if (auto found = entries.find(key); found != entries.end()) {
        recency.splice(recency.begin(), recency, found->second.use);
        return found->second;
    }
    EnsureContext();
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(style.font.c_str());
    pango_font_description_set_absolute_size(description, std::max(style.size, 0.1f) * PANGO_SCALE);
    pango_font_description_set_weight(description,
                                      style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    if (!style.language.empty()) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(
                                               PangoLanguage(style.language).c_str())));
        // Korean breaks lines between words, never inside one, though Hangul allows it.
        if (style.language == "ko") {
            KeepWordsWhole(text, attributes);
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    if (style.lineSpacing != 1.0f && style.lineSpacing > 0.0f) {
        pango_layout_set_line_spacing(layout, style.lineSpacing);
    }
    if (wrapWidth > 0.0f) {
        pango_layout_set_width(layout, static_cast<int>(std::ceil(wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, ToPango(align));
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    Entry entry;
    entry.layout = layout;
    entry.size = {static_cast<float>(logical.width) / PANGO_SCALE,
                  static_cast<float>(logical.height) / PANGO_SCALE};
    recency.push_front(key);
    entry.use = recency.begin();
    auto [it, inserted] = entries.emplace(std::move(key), entry);
    (void)inserted;
    while (entries.size() > capacity) {
        const auto last = entries.find(recency.back());
        g_object_unref(last->second.layout);
        entries.erase(last);
        recency.pop_back();
    }
    return it->second;
}

TextSize TextRasterizer::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (style.size <= 0.0f) {
        return {};
    }
    // Unhinted layouts scale linearly, so every size is measured through one of MEASURE_SIZE,
    // with the wrap width scaled the other way: best fit trying many sizes then asks the font
    // system for one set of fonts, not one per size. Alignment does not change the size.
    const float k = style.size / MEASURE_SIZE;
    TextStyle reference = style;
    reference.size = MEASURE_SIZE;
    const TextSize size =
        Layout(text, reference, wrapWidth > 0.0f ? wrapWidth / k : 0.0f, TextAlign::LEFT).size;
    return {size.width * k, size.height * k};
}

Bitmap TextRasterizer::Render(std::string_view text, const TextStyle& style, float wrapWidth,
                              TextAlign align) {
    Bitmap bitmap;
    if (style.size <= 0.0f) {
        return bitmap;
    }
    // Laid out at the measuring size and drawn scaled: the same layout as the measurement, and
    // unhinted outlines stay sharp at any scale.
    const double k = static_cast<double>(style.size) / MEASURE_SIZE;
    TextStyle reference = style;
    reference.size = MEASURE_SIZE;
    const float referenceWrap = wrapWidth > 0.0f ? static_cast<float>(wrapWidth / k) : 0.0f;
    PangoLayout* layout = Layout(text, reference, referenceWrap, align).layout;
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const auto px = [k](int pangoUnits) {
        return static_cast<double>(pangoUnits) / PANGO_SCALE * k;
    };
    // The box from the layout origin: the wrap width across, or the lines' own extent.
    const double boxWidth = wrapWidth > 0.0f ? wrapWidth : px(logical.x + logical.width);
    const int left = static_cast<int>(std::floor(std::min({px(ink.x), px(logical.x), 0.0}))) - 1;
    const int top = static_cast<int>(std::floor(std::min({px(ink.y), px(logical.y), 0.0}))) - 1;
    const int right =
        static_cast<int>(
            std::ceil(std::max({px(ink.x + ink.width), px(logical.x + logical.width), boxWidth}))) +
        1;
    const int bottom = static_cast<int>(std::ceil(
                           std::max(px(ink.y + ink.height), px(logical.y + logical.height)))) +
                       1;

    bitmap.width = std::max(right - left, 1);
    bitmap.height = std::max(bottom - top, 1);
    bitmap.originX = static_cast<float>(-left);
    bitmap.originY = static_cast<float>(-top);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("Cannot make a text image of " + std::to_string(bitmap.width) +
                                 "x" + std::to_string(bitmap.height));
    }
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, k, k);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    bitmap.stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bitmap.pixels.assign(data, data + static_cast<std::size_t>(bitmap.stride) * bitmap.height);
    cairo_surface_destroy(surface);
    return bitmap;
}

std::string TextRasterizer::FontsUsed(std::string_view text, const TextStyle& style) {
    PangoLayout* layout = Layout(text, style, 0.0f, TextAlign::LEFT).layout;
    std::string families;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (run == nullptr) {
            continue;
        }
        PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(description);
        if (family != nullptr && families.find(family) == std::string::npos) {
            if (!families.empty()) {
                families += ", ";
            }
            families += family;
        }
        pango_font_description_free(description);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return families;
}

int TextRasterizer::UnknownGlyphs(std::string_view text, const TextStyle& style) {
    return pango_layout_get_unknown_glyphs_count(Layout(text, style, 0.0f, TextAlign::LEFT).layout);
}

}  // namespace Engine::Raster
