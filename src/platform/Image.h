// A picture widget: a plain or rounded rectangle of colour, or an SVG sprite, drawn whole,
// nine-sliced or partly filled.
#pragma once

#include <string>

#include "platform/Graphic.h"

namespace Engine {

class Image : public Graphic {
  public:
    enum class Type { SIMPLE = 0, SLICED = 1, FILLED = 2 };
    // Horizontal fills grow from the left, vertical ones from the bottom, radial ones
    // clockwise from the top.
    enum class FillMethod { HORIZONTAL = 0, VERTICAL = 1, RADIAL_360 = 2 };

    // The SVG under assets/ui/ by name ("coin" is assets/ui/coin.svg); empty: a rectangle.
    std::string sprite;
    Type type = Type::SIMPLE;
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // A simple sprite keeps its own shape, centred in the rectangle.
    bool preserveAspect = true;
    // Corners of a rectangle without sprite, in canvas units (drawn with a rounded frame).
    float cornerRadius = 0.0f;
};

}  // namespace Engine
