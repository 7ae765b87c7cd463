// Builders for the user interface's scene objects in the one style: rectangles placed by
// anchors, panels, labels, icons, buttons, scroll views, the canvas and its veil. Menu
// assembly in app/ is written with these, like an editor's scene file.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "app/UiStyle.h"
#include "platform/Text.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class ScrollView;
}  // namespace Engine

namespace Tolvik::UI::Core {
class Menus;
}

namespace App::Ui {

// A child with a rectangle that fills its parent, less insets (left, top, right, bottom).
Engine::GameObject& Stretched(Engine::GameObject& parent, const std::string& name,
                              const glm::vec4& insets = glm::vec4(0.0f));
// A child stretched between two anchors of its parent, less insets.
Engine::GameObject& Region(Engine::GameObject& parent, const std::string& name,
                           const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                           const glm::vec4& insets = glm::vec4(0.0f));
// A child of a fixed size pinned to a point of its parent (its pivot defaults to that point
// too, so a corner anchor keeps the child inside the parent).
Engine::GameObject& Placed(Engine::GameObject& parent, const std::string& name,
                           const glm::vec2& anchor, const glm::vec2& size,
                           const glm::vec2& position = glm::vec2(0.0f));
Engine::GameObject& Placed(Engine::GameObject& parent, const std::string& name,
                           const glm::vec2& anchor, const glm::vec2& size,
                           const glm::vec2& position, const glm::vec2& pivot);
Engine::RectTransform& Rect(Engine::GameObject& object);
// A region that sits between one pair of anchors on a tall canvas and another on a wide one.
Engine::GameObject& Responsive(Engine::GameObject& parent, const std::string& name,
                               const glm::vec2& portraitMin, const glm::vec2& portraitMax,
                               const glm::vec2& landscapeMin, const glm::vec2& landscapeMax,
                               const glm::vec4& insets = glm::vec4(0.0f));

// A rounded panel of a palette colour on the object (radius 0: square corners).
Engine::Image& Panel(Engine::GameObject& object, const Engine::Color& color, float radius);
// The style's nine-sliced frame, tinted.
Engine::Image& Frame(Engine::GameObject& object, const Engine::Color& color);
Engine::Image& Icon(Engine::GameObject& object, const std::string& sprite,
                    const Engine::Color& color = Engine::Color(1.0f));
Engine::Text& Label(Engine::GameObject& object, const UiStyle& style, const std::string& text,
                    int size, const Engine::Color& color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MIDDLE_CENTER);
// A label that shrinks from `size` down to minSize to fit its rectangle.
Engine::Text& FittedLabel(Engine::GameObject& object, const UiStyle& style, const std::string& text,
                          int size, int minSize, const Engine::Color& color,
                          Engine::TextAnchor alignment = Engine::TextAnchor::MIDDLE_CENTER);

// The style's tint block.
void Tint(Engine::Button& button, const UiStyle& style);
// A round button with an icon, at least a touch target across; wire it with onClick.Add.
Engine::Button& RoundButton(Engine::GameObject& parent, const std::string& name,
                            const UiStyle& style, const std::string& sprite,
                            const glm::vec2& anchor, const glm::vec2& position = glm::vec2(0.0f),
                            const std::string& fill = "primary", float diameter = 150.0f);
// A rounded button with a label that fits itself; its height is at least a touch target.
Engine::Button& TextButton(Engine::GameObject& parent, const std::string& name,
                           const UiStyle& style, const std::string& text, const glm::vec2& anchor,
                           const glm::vec2& size, const glm::vec2& position = glm::vec2(0.0f),
                           const std::string& fill = "primary");

// A scroll view over the object's rectangle: a clipping viewport and a content rectangle
// anchored at its top (vertical) or left (horizontal) edge, sized by the caller.
Engine::ScrollView& ScrollArea(Engine::GameObject& object, bool vertical, float contentSize);

// The canvas on an object at the style's reference size, and the full-screen veil as its
// first child.
Engine::Canvas& CanvasOn(Engine::GameObject& object, const UiStyle& style);
Engine::Image& Veil(Engine::GameObject& canvas, const UiStyle& style);
// A menu's object: stretched over the canvas, resting at the layout's pose.
Engine::GameObject& MenuRoot(Engine::GameObject& canvas, const std::string& name);
// Makes the object the canvas of its menus: the canvas at the style's size, every menu below it
// stretched over it, the veil behind them, and the style's veil colour and default transition.
void MenuCanvas(Engine::GameObject& canvas, Tolvik::UI::Core::Menus& menus, const UiStyle& style);

}  // namespace App::Ui
