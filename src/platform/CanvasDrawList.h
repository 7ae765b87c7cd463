// What a canvas draws this frame, in order: every visible graphic with its matrix to the
// screen, its rectangle, its colour and its clip. The backend turns it into pixels.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/Color.h"
#include "platform/UiRect.h"
#include "platform/UiWalk.h"

namespace Engine {

class Canvas;
class Graphic;
class Image;
class Text;

struct UiDrawItem {
    // Exactly one of the two is set; valid until the scene changes.
    const Image* image = nullptr;
    const Text* text = nullptr;
    glm::mat4 matrix{1.0f};  // the rectangle's space to screen pixels
    UiRect rect;
    Color color{1.0f};  // straight alpha, tint included
    UiClip clip;
    // Screen pixels per canvas unit: what pictures and text are rasterised at.
    float canvasScale = 1.0f;
    // For text: the resolved size (canvas units) and where the laid out text sits.
    int fontSize = 0;
    UiRect textBox;
};

class CanvasDrawList {
  public:
    // Replaces `items` with what the canvas draws; nothing scaled to zero, fully
    // transparent, empty or clipped away is listed.
    static void Build(const Canvas& canvas, std::vector<UiDrawItem>& items);
};

}  // namespace Engine
