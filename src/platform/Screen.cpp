/*
 * Keeps the screen's measurements in process-wide variables: the setters overwrite them and the
 * getters read them back, with no event raised on a change.
 */
#include "platform/Screen.h"

namespace Engine {

namespace {

// A phone held upright, until the backend says otherwise.
int screenWidth = 720;
int screenHeight = 1280;
float screenDpi = 320.0f;
float screenScale = 1.0f;

}  // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

float Screen::Dpi() {
    return screenDpi;
}

float Screen::ScaleFactor() {
    return screenScale;
}

void Screen::SetResolution(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

void Screen::SetDpi(float dpi) {
    screenDpi = dpi;
}

void Screen::SetScaleFactor(float scale) {
    // Zero, negative and NaN scales become 1, so ScaleFactor stays positive.
    screenScale = scale > 0.0f ? scale : 1.0f;
}

}  // namespace Engine
