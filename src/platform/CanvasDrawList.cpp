// Collects a canvas's graphics in drawing order for the backend.
#include "platform/CanvasDrawList.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Engine {

// Items keep the order in which the walk visits the nodes. The list is cleared, not replaced, so a
// caller that passes the same vector every frame reuses its memory.
void CanvasDrawList::Build(const Canvas& canvas, std::vector<UiDrawItem>& items) {
    items.clear();
    const float scale = canvas.ScaleFactor();
    WalkCanvas(canvas, [&](const UiNode& node) {
        if (node.clip.IsEmpty() || node.rect.width <= 0.0f || node.rect.height <= 0.0f) {
            return;
        }
        const UiAffine affine = UiAffine::From(node.matrix);
        // The cross product of the two axes is the area a unit square is drawn at; near zero, the
        // rectangle has collapsed to a line or a point. The absolute value keeps mirrored widgets,
        // whose area is negative.
        if (std::abs(affine.xAxis.x * affine.yAxis.y - affine.xAxis.y * affine.yAxis.x) < 1e-9f) {
            return;  // scaled to nothing: hidden
        }
        // An object may carry several graphics; each gets its own item, in component order.
        for (std::size_t i = 0; i < node.object->ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(node.object->GetComponentAt(i));
            if (graphic == nullptr || !graphic->enabled) {
                continue;
            }
            UiDrawItem item;
            item.color = graphic->DrawnColor();
            if (item.color.a <= 0.0f) {
                continue;
            }
            item.image = dynamic_cast<const Image*>(graphic);
            item.text = dynamic_cast<const Text*>(graphic);
            // A graphic that is neither an image nor a text has nothing the backend could draw
            // from.
            if (item.image == nullptr && item.text == nullptr) {
                continue;
            }
            if (item.image != nullptr && item.image->type == Image::Type::FILLED &&
                item.image->fillAmount <= 0.0f) {
                continue;
            }
            item.matrix = node.matrix;
            item.rect = node.rect;
            item.clip = node.clip;
            item.canvasScale = scale;
            if (item.text != nullptr) {
                if (item.text->text.empty()) {
                    continue;
                }
                // The size comes first because the text box is worked out from it.
                item.fontSize = item.text->ResolveFontSize(node.rect);
                item.textBox = item.text->TextBoxIn(node.rect, item.fontSize);
            }
            items.push_back(item);
        }
    });
}

}  // namespace Engine
