// The style's builders for rectangles, panels, labels, icons, buttons and scroll areas.
#include "app/UiTemplates.h"

#include <algorithm>

#include "app/Sprites.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/OrientationLayout.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "ui/Menu.h"
#include "ui/Menus.h"

namespace App::Ui {

using Engine::GameObject;
using Engine::RectTransform;

// Builds trees of scene objects from small steps. Stretched, Region, Responsive and Placed create
// a child and set its rectangle; Panel, Frame, Icon and Label put one component on an object they
// are given; the buttons, the scroll area and the menu canvas combine both kinds. Each builder
// that returns the new part lets its caller adjust it afterwards. Rect finds the rectangle or adds
// one, so it can be called again on the same object. Colours asked for by name come from the
// style, which throws for a name its palette lacks.
Engine::RectTransform& Rect(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return *object.AddComponent<RectTransform>();
}

GameObject& Stretched(GameObject& parent, const std::string& name, const glm::vec4& insets) {
    return Region(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, insets);
}

// The size is relative to the anchored area, hence negative for insets. With insets {40, 30, 40,
// 0} sizeDelta is {-80, -30} and the centre moves by {0, -15}: the top edge drops by 30 and the
// bottom edge stays.
GameObject& Region(GameObject& parent, const std::string& name, const glm::vec2& anchorMin,
                   const glm::vec2& anchorMax, const glm::vec4& insets) {
    GameObject& child = *parent.CreateChild(name);
    RectTransform& rect = Rect(child);
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // The position below is that of the centre, so the halved differences hold only for a pivot in
    // the middle.
    rect.pivot = {0.5f, 0.5f};
    // Insets: left, top, right, bottom.
    rect.sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    rect.anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.w - insets.y) * 0.5f};
    return child;
}

// The child starts in the portrait pose that Region sets. Both poses take pivot, position and size
// from that rectangle, so the insets are the same in each and only the anchors differ.
GameObject& Responsive(GameObject& parent, const std::string& name, const glm::vec2& portraitMin,
                       const glm::vec2& portraitMax, const glm::vec2& landscapeMin,
                       const glm::vec2& landscapeMax, const glm::vec4& insets) {
    GameObject& child = Region(parent, name, portraitMin, portraitMax, insets);
    auto* layout = child.AddComponent<Engine::OrientationLayout>();
    const RectTransform& rect = Rect(child);
    layout->portrait = {portraitMin, portraitMax, rect.pivot, rect.anchoredPosition,
                        rect.sizeDelta};
    layout->landscape = {landscapeMin, landscapeMax, rect.pivot, rect.anchoredPosition,
                         rect.sizeDelta};
    return child;
}

GameObject& Placed(GameObject& parent, const std::string& name, const glm::vec2& anchor,
                   const glm::vec2& size, const glm::vec2& position) {
    // The anchor serves as pivot too: with {0.5, 1} and position {0, -20}, the child's top edge
    // lies 20 below the parent's top.
    return Placed(parent, name, anchor, size, position, anchor);
}

GameObject& Placed(GameObject& parent, const std::string& name, const glm::vec2& anchor,
                   const glm::vec2& size, const glm::vec2& position, const glm::vec2& pivot) {
    GameObject& child = *parent.CreateChild(name);
    RectTransform& rect = Rect(child);
    rect.Pin(anchor, size, position);
    // Set after Pin, so the caller's pivot is the one that stays.
    rect.pivot = pivot;
    return child;
}

Engine::Image& Panel(GameObject& object, const Engine::Color& color, float radius) {
    auto* image = object.AddComponent<Engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return *image;
}

Engine::Image& Frame(GameObject& object, const Engine::Color& color) {
    auto* image = object.AddComponent<Engine::Image>();
    image->sprite = Sprites::FRAME;
    // Sliced, so the frame's corners keep their shape when the rectangle is stretched.
    image->type = Engine::Image::Type::SLICED;
    image->color = color;
    return *image;
}

Engine::Image& Icon(GameObject& object, const std::string& sprite, const Engine::Color& color) {
    auto* image = object.AddComponent<Engine::Image>();
    image->sprite = sprite;
    image->color = color;
    // Presses go past the icon to what lies under it, such as the disc of a RoundButton.
    image->raycastTarget = false;
    return *image;
}

Engine::Text& Label(GameObject& object, const UiStyle& style, const std::string& text, int size,
                    const Engine::Color& color, Engine::TextAnchor alignment) {
    auto* label = object.AddComponent<Engine::Text>();
    label->text = text;
    label->font = style.font;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    return *label;
}

// The wanted size is also the upper limit, so the text may shrink to minSize but does not grow to
// fill a large rectangle.
Engine::Text& FittedLabel(GameObject& object, const UiStyle& style, const std::string& text,
                          int size, int minSize, const Engine::Color& color,
                          Engine::TextAnchor alignment) {
    Engine::Text& label = Label(object, style, text, size, color, alignment);
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = minSize;
    label.resizeTextMaxSize = size;
    return label;
}

void Tint(Engine::Button& button, const UiStyle& style) {
    button.colors = style.buttonTint;
}

Engine::Button& RoundButton(GameObject& parent, const std::string& name, const UiStyle& style,
                            const std::string& sprite, const glm::vec2& anchor,
                            const glm::vec2& position, const std::string& fill, float diameter) {
    // A diameter of 80 is raised to the default minimum of 120; the default 150 stays. This comes
    // first because the radius and the icon's insets are worked out from the final value.
    diameter = std::max(diameter, style.touchTargetMin);
    GameObject& object = Placed(parent, name, anchor, {diameter, diameter}, position);
    // A radius of half the side makes the square a circle.
    Engine::Image& disc = Panel(object, style.Color(fill), diameter * 0.5f);
    // At 150 across the insets are 33 on each side, which leaves 84 for the icon.
    Icon(Stretched(object, "Icon", glm::vec4(diameter * 0.22f)), sprite);
    auto* button = object.AddComponent<Engine::Button>();
    button->targetGraphic = &disc;
    Tint(*button, style);
    return *button;
}

// The label starts at bodySize and may shrink to two thirds of smallSize, 24 * 2 / 3 = 16 by
// default. The multiplication has to come first, as 2 / 3 is 0 in integers.
Engine::Button& TextButton(GameObject& parent, const std::string& name, const UiStyle& style,
                           const std::string& text, const glm::vec2& anchor, const glm::vec2& size,
                           const glm::vec2& position, const std::string& fill) {
    // Width and height are raised separately: {300, 90} becomes {300, 120} with the default touch
    // target.
    const glm::vec2 actual(std::max(size.x, style.touchTargetMin),
                           std::max(size.y, style.touchTargetMin));
    GameObject& object = Placed(parent, name, anchor, actual, position);
    Engine::Image& face = Panel(object, style.Color(fill), style.buttonRadius);
    // One line that shrinks to fit, never a word broken in two.
    FittedLabel(Stretched(object, "Label", {16.0f, 12.0f, 16.0f, 12.0f}), style, text,
                style.bodySize, style.smallSize * 2 / 3, style.Color("textOnDark"))
        .horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    auto* button = object.AddComponent<Engine::Button>();
    // The state colours are aimed at the face, not at the label.
    button->targetGraphic = &face;
    Tint(*button, style);
    return *button;
}

// Makes the chain object, Viewport, Content. Items belong under Content, which lies inside the
// viewport's mask.
Engine::ScrollView& ScrollArea(GameObject& object, bool vertical, float contentSize) {
    Rect(object);
    GameObject& viewport = Stretched(object, "Viewport");
    viewport.AddComponent<Engine::RectMask>();
    // The viewport takes the drags that start between the items.
    auto* catcher = viewport.AddComponent<Engine::Image>();
    // Fully transparent: the image is there for input, not to be seen.
    catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
    GameObject& content = *viewport.CreateChild("Content");
    RectTransform& rect = Rect(content);
    // Anchors span the width, and a zero width delta means the full width. With anchors and pivot
    // at the top edge, a larger contentSize extends the content downwards.
    if (vertical) {
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeDelta = {0.0f, contentSize};
    } else {
        // The same turned on its side: full height, fixed at the left edge and growing to the
        // right.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 0.5f};
        rect.sizeDelta = {contentSize, 0.0f};
    }
    auto* view = object.AddComponent<Engine::ScrollView>();
    view->viewport = &Rect(viewport);
    view->content = &rect;
    // Exactly one axis scrolls, the one along which the content was sized.
    view->horizontal = !vertical;
    view->vertical = vertical;
    return *view;
}

Engine::Canvas& CanvasOn(GameObject& object, const UiStyle& style) {
    auto* canvas = object.AddComponent<Engine::Canvas>();
    canvas->referenceResolution = {style.referenceWidth, style.referenceHeight};
    canvas->matchWidthOrHeight = style.matchWidthOrHeight;
    // The blend value is set in either case but belongs to the second mode; with expand on, the
    // mode chosen is EXPAND.
    canvas->screenMatchMode = style.expand ? Engine::Canvas::ScreenMatchMode::EXPAND
                                           : Engine::Canvas::ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    Rect(object);
    return *canvas;
}

Engine::Image& Veil(GameObject& canvas, const UiStyle& style) {
    GameObject& object = Stretched(canvas, "Veil");
    object.SetSiblingIndex(0);  // behind every menu
    auto* image = object.AddComponent<Engine::Image>();
    image->color = style.Color("veil");
    // Shown, it keeps presses from the board below.
    image->raycastTarget = true;
    // A zero scale leaves the veil no area, so it starts hidden until its scale is set again.
    object.transform().SetLocalScale(glm::vec3(0.0f));
    return *image;
}

GameObject& MenuRoot(GameObject& canvas, const std::string& name) {
    return Stretched(canvas, name);
}

// Call this once for a canvas, after its menus have been added: the loop sees only direct children
// that exist by then, and each call creates another veil.
void MenuCanvas(GameObject& canvas, Tolvik::UI::Core::Menus& menus, const UiStyle& style) {
    // A canvas that is already there keeps its own settings.
    if (canvas.GetComponent<Engine::Canvas>() == nullptr) {
        CanvasOn(canvas, style);
    }
    for (GameObject* child : canvas.Children()) {
        // A menu that has a rectangle keeps it; only those without one are stretched.
        if (child->GetComponent<Tolvik::UI::Core::Menu>() != nullptr &&
            child->GetComponent<RectTransform>() == nullptr) {
            child->AddComponent<RectTransform>()->Stretch();
        }
    }
    // Created after the loop, so the list of children does not change while it is walked.
    menus.veil = &Veil(canvas, style);
    menus.veilColor = style.Color("veil");
    // Without a "default" entry this is the empty transition.
    menus.defaultTransition = style.Transition("default");
}

}  // namespace App::Ui
