// The small state and placement widgets: indicator, counter, progress bar, centred groups
// and dependent positions.
#include <algorithm>
#include <string>

#include "foundation/Enableable.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progress/RegeneratingItem.h"
#include "ui/CenterChildren.h"
#include "ui/ColorEnabledIndicator.h"
#include "ui/Counter.h"
#include "ui/DependentPosition.h"
#include "ui/ProgressBar.h"

namespace Tolvik::UI::State {

// Reads the source once per call, so a later change of state shows only after another Refresh.
// Without a graphic or a source the colour stays as it was.
void ColorEnabledIndicator::Refresh() {
    auto* widget = GetComponent<Engine::Graphic>();
    const Enableable* source = enableable.Get();
    if (widget != nullptr && source != nullptr) {
        widget->color = source->IsEnabled() ? enabledColor : disabledColor;
    }
}

void Counter::Awake() {
    text = GetComponent<Engine::Text>();
    if (item != nullptr && item->HasStatus()) {
        SetValue(item->Remaining());
    }
}

// Polls the item every frame; SetValue drops a repeated number, so the label is rewritten only
// when the count changes.
void Counter::Update(float) {
    if (item != nullptr && item->HasStatus()) {
        SetValue(item->Remaining());
    }
}

void Counter::SetValue(int v) {
    // A negative count is ignored and the last one stays on the label.
    if (v < 0 || v == previousValue) {
        return;
    }
    value = v;
    if (Engine::Text* label = text.Get()) {
        label->text = std::to_string(v);
    }
    // Moves on even when there is no label, so the same number is not tried again on the next
    // call.
    previousValue = v;
}

void ProgressBar::SetProgress(int progress, int total) {
    // Tested before the comparison with total, so 0 of 0 is an empty bar, not a full one. With a
    // total of 0 and progress above 0 the next test fills the bar, and the division is not
    // reached.
    if (progress == 0) {
        SetFill(0.0f);
        return;
    }
    if (progress >= total) {
        SetFill(1.0f);
        return;
    }
    float f = static_cast<float>(progress) / static_cast<float>(total);
    // Keeps a started bar visibly started and an unfinished one visibly unfinished. With limits of
    // 0.1 and 0.9, 1 of 100 is raised from 0.01 to 0.1, and 99 of 100 is lowered from 0.99 to 0.9.
    if (f < minimumIfGtZero) {
        f = minimumIfGtZero;
    } else if (f > maximumIfLtOne) {
        f = maximumIfLtOne;
    }
    SetFill(f);
}

void ProgressBar::SetFill(float f) {
    if (Engine::GameObject* bar = fill.Get()) {
        glm::vec3 scale = bar->transform().LocalScale();
        scale.x = f;
        bar->transform().SetLocalScale(scale);
    }
}

}  // namespace Tolvik::UI::State

namespace Tolvik::UI::Positioning {

namespace {

// The widget's local x: where its pivot sits in the parent, plus its pose.
float LocalX(const Engine::Graphic& widget) {
    float x = widget.transform().LocalPosition().x;
    if (const auto* rect = widget.Rect()) {
        x += rect->GetPivotInParent().x;
    }
    return x;
}

}  // namespace

// Finds one edge of a widget as its x plus a share of its width. A text counts with its preferred
// width, not its rectangle's, and the multiplier follows its alignment; other widgets use the
// centre multiplier on their scaled width.
float CenterChildren::GetExtreme(const Engine::Graphic& widget, float textLeftMultiplier,
                                 float textRightMultiplier, float centerMultiplier) {
    const float p = LocalX(widget);
    if (const auto* text = dynamic_cast<const Engine::Text*>(&widget)) {
        const float t = text->GetPreferredWidth();
        switch (Engine::HorizontalOf(text->alignment)) {
            case 0:
                return p + t * textLeftMultiplier;
            case 2:
                return p + t * textRightMultiplier;
            default:
                return p + t * centerMultiplier;
        }
    }
    const auto* rect = widget.Rect();
    const float r = rect != nullptr ? rect->GetRect().width : 0.0f;
    return p + r * widget.transform().LocalScale().x * centerMultiplier;
}

// For a text 80 wide at x 10, this and GetRight give 10 to 90 when the alignment is case 0, -70 to
// 10 for case 2, and -30 to 50 otherwise.
float CenterChildren::GetLeft(const Engine::Graphic& widget) {
    return GetExtreme(widget, 0.0f, -1.0f, -0.5f);
}

float CenterChildren::GetRight(const Engine::Graphic& widget) {
    return GetExtreme(widget, 1.0f, 0.0f, 0.5f);
}

void CenterChildren::Center() {
    bool any = false;
    float left = 0.0f;
    float right = 0.0f;
    for (const auto& child : children) {
        const Engine::Graphic* widget = child.Get();
        if (widget == nullptr) {
            continue;
        }
        const float l = GetLeft(*widget);
        const float r = GetRight(*widget);
        // The first live widget sets both ends; starting from the zeros would wrongly stretch the
        // span to include 0.
        left = any ? std::min(left, l) : l;
        right = any ? std::max(right, r) : r;
        any = true;
    }
    if (!any) {
        return;
    }
    // Equals minus the middle of the span, so the group ends up centred on 0. With left 20 and
    // right 100 it is 40 - 100 = -60, and the span becomes -40 to 40.
    const float shift = (right - left) / 2.0f - right;
    for (const auto& child : children) {
        if (Engine::Graphic* widget = child.Get()) {
            if (auto* rect = widget->Rect()) {
                rect->anchoredPosition.x += shift;
            } else {
                glm::vec3 p = widget->transform().LocalPosition();
                p.x += shift;
                widget->transform().SetLocalPosition(p);
            }
        }
    }
}

void CenterChildren::Update(float) {
    if (!centered) {
        Center();
        centered = true;
    }
}

// Starts at the object itself and climbs to the root, so an inner group is centred before the
// outer ones around it.
void CenterChildren::RefreshAncestors(Engine::GameObject& object) {
    for (Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (CenterChildren* group : o->GetComponents<CenterChildren>()) {
            if (group->IsActiveAndEnabled()) {
                group->Center();
            }
        }
    }
}

void DependentPosition::Refresh() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // The resting place is taken only on the first call. Later calls start from it again, so the
    // deltas never pile up.
    if (!originalPosition) {
        originalPosition = rect->anchoredPosition;
    }
    glm::vec2 position = *originalPosition;
    for (const PositionCondition& condition : conditions) {
        const Engine::GameObject* watched = condition.watchedObject.Get();
        // A watched object that is gone counts as inactive. Only its own flag is read, not whether
        // its parents are active.
        position += watched != nullptr && watched->ActiveSelf() ? condition.activeDelta
                                                                : condition.inactiveDelta;
    }
    rect->anchoredPosition = position;
}

}  // namespace Tolvik::UI::Positioning
