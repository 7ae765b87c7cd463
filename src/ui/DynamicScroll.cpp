// Lazily filled scroll areas: refreshes, the movement switch, and the two item layouts.
#include "ui/DynamicScroll.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "ui/ItemInstantiator.h"

namespace Tolvik::UI::Scroll {

using Engine::RectTransform;

// Fills a scroll area with items as they come into view. A refresh destroys the old items, empties
// the slots, sizes and places the content, and has the layout show what is visible; after that
// Update lets the layout look again once the content has moved far enough. A slot's position in
// items is the item's index, and a null slot means the item isn't made yet. One layout puts items
// in a single row, the other in groups of columns and rows.
void DynamicScroll::Awake() {
    if (Engine::ScrollView* view = scrollView.Get()) {
        // The listener looks the component up at each drag, so it does nothing once the component
        // is gone. A drag gives the scroll view its own movement back.
        view->onBeginDrag.Add([self = Self<DynamicScroll>()](const Engine::UiPointerEventData&) {
            if (DynamicScroll* scroll = self.Get()) {
                scroll->ManageAutoMovement(true);
            }
        });
    }
}

void DynamicScroll::Update(float) {
    RectTransform* moved = content.Get();
    ItemLayout* layout = itemLayout.Get();
    ItemInstantiator* maker = instantiator.Get();
    if (items && moved != nullptr && layout != nullptr && maker != nullptr) {
        layout->ConsiderInstantiatingAndActivating(*moved, *items, *maker, visibilityMargin,
                                                   movementThreshold);
    }
}

// The order matters. Movement goes off first so the scroll view doesn't pull the content away;
// ResetState sets the count that sizing reads; sizing sets the margin that the group layout's
// placing uses; and visibility is worked out from the final position, so showing comes last.
void DynamicScroll::RefreshForIndex(int index, int itemCount) {
    ManageAutoMovement(false);
    ResetState(itemCount);
    UpdateContentSize();
    SetPositionForCurrentIndex(index);
    InstantiateAndActivate();
}

void DynamicScroll::RefreshInline() {
    if (!items) {
        return;
    }
    // The count is read before ResetState replaces the list it comes from.
    ResetState(static_cast<int>(items->size()));
    InstantiateAndActivate();
}

void DynamicScroll::ManageAutoMovement(bool enable) {
    Engine::ScrollView* view = scrollView.Get();
    if (!manageAutoMovement || view == nullptr) {
        return;
    }
    // Saved once, before the first change made here. Saving on a later call could take the
    // unrestricted values for the originals.
    if (!originalMovementValues) {
        originalMovementValues = OriginalMovementValues{view->movementType, view->inertia};
    }
    if (enable) {
        view->movementType = originalMovementValues->movementType;
        view->inertia = originalMovementValues->inertia;
    } else {
        // Content placed by code stays where it is put.
        view->movementType = Engine::ScrollView::MovementType::UNRESTRICTED;
        view->inertia = false;
        view->StopMovement();
    }
}

void DynamicScroll::ResetState(int itemCount) {
    if (RectTransform* moved = content.Get()) {
        // Goes by the content's children, not by the slots, so an object placed under the content
        // by other means is destroyed too.
        for (Engine::GameObject* child : moved->gameObject()->Children()) {
            Destroy(child, Engine::DestroyStrategy::SAFE);
        }
    }
    // A negative count gives an empty list.
    items = Items(static_cast<std::size_t>(std::max(itemCount, 0)));
}

void DynamicScroll::UpdateContentSize() {
    if (content && itemLayout && items) {
        itemLayout->UpdateContentSize(*content, static_cast<int>(items->size()));
    }
}

void DynamicScroll::SetPositionForCurrentIndex(int index) {
    if (content && itemLayout) {
        itemLayout->SetPositionForCurrentIndex(*content, index);
    }
}

void DynamicScroll::InstantiateAndActivate() {
    if (items && content && itemLayout && instantiator) {
        itemLayout->InstantiateAndActivate(*content, *items, *instantiator, visibilityMargin);
    }
}

void ItemLayout::ConsiderInstantiatingAndActivating(RectTransform& content, Items& items,
                                                    ItemInstantiator& instantiator,
                                                    float visibilityMargin,
                                                    float movementThreshold) {
    // With a threshold of 20 and a latest value of 100, scrolling to 120 does nothing and 121
    // starts a pass. Keep the threshold below the visibility margin, or items can enter the view
    // before they are made.
    if (std::abs(GetScrollValue(content) - GetLatestScrollValue()) > movementThreshold) {
        InstantiateAndActivate(content, items, instantiator, visibilityMargin);
    }
}

float ItemLayout::GetScrollX(const RectTransform& content) {
    // The content moves left as the view scrolls right, so an anchored x of -300 is a scroll of
    // 300.
    return -content.anchoredPosition.x;
}

float ItemLayout::GetScrollAreaWidth() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

template <class Place>
void ItemLayout::ShowVisible(Items& items, ItemInstantiator& instantiator, float scroll,
                             float halfWidth, float visibilityMargin, Place place) {
    const float width = GetScrollAreaWidth();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const glm::vec2 at = place(static_cast<int>(i));
        // The item's width, widened by the margin on both sides, must overlap or touch the view.
        // With scroll 500, view width 800, half width 50 and margin 100, centres from 350 to 1450
        // count as visible.
        const bool visible = scroll <= at.x + halfWidth + visibilityMargin &&
                             at.x - halfWidth - visibilityMargin <= scroll + width;
        Engine::GameObject* item = items[i].Get();
        if (visible) {
            if (item == nullptr) {
                item = instantiator.Instantiate(static_cast<int>(i));
                items[i] = Engine::Ref<Engine::GameObject>(item);
                // The position is set just once, when the item is made; later passes only switch
                // it on or off. If nothing was made, the slot stays null and the next pass that
                // finds it visible tries again.
                if (item != nullptr) {
                    if (auto* rect = item->GetComponent<RectTransform>()) {
                        rect->anchoredPosition = at;
                    } else {
                        item->transform().SetLocalPosition({at.x, at.y, 0.0f});
                    }
                }
            }
            if (item != nullptr) {
                item->SetActive(true);
            }
        } else if (item != nullptr) {
            item->SetActive(false);
        }
    }
}

void HorizontalItemLayout::UpdateContentSize(RectTransform& content, int itemCount) {
    // A margin at each end and the spacing between centres: 5 items with margin 50 and spacing 100
    // give 100 + 400 = 500.
    content.SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL,
                                      2.0f * margin + spacing * static_cast<float>(itemCount - 1));
}

void HorizontalItemLayout::SetPositionForCurrentIndex(RectTransform& content, int index) {
    // Brings the item's centre to the middle of the view. With width 800, margin 50, spacing 100
    // and index 6, x is 400 - 650 = -250. Nothing is clamped, so index 0 gives 350 and leaves a
    // gap on the left.
    content.anchoredPosition.x =
        GetScrollAreaWidth() / 2.0f - (margin + spacing * static_cast<float>(index));
}

void HorizontalItemLayout::InstantiateAndActivate(RectTransform& content, Items& items,
                                                  ItemInstantiator& instantiator,
                                                  float visibilityMargin) {
    latestScrollX = GetScrollX(content);
    ShowVisible(items, instantiator, latestScrollX, spacing / 2.0f, visibilityMargin,
                [&](int i) { return glm::vec2(margin + spacing * static_cast<float>(i), 0.0f); });
}

float HorizontalItemLayout::GetScrollValue(const RectTransform& content) const {
    return GetScrollX(content);
}

void HorizontalGroupItemLayout::UpdateContentSize(RectTransform& content, int itemCount) {
    const float width = GetScrollAreaWidth();
    // Half a view on each side lets the first and last groups reach the middle. With width 800 and
    // 3 groups 600 apart the content is 800 + 1200 = 2000 wide.
    margin = width / 2.0f;
    content.SetSizeWithCurrentAnchors(
        RectTransform::Axis::HORIZONTAL,
        width + groupSpacingX * static_cast<float>(GroupCount(itemCount) - 1));
}

void HorizontalGroupItemLayout::SetPositionForCurrentIndex(RectTransform& content, int index) {
    // While the margin is half the current width the two cancel out, leaving minus the group's
    // offset: group 2 at spacing 600 gives -1200. Items of one group share this position.
    content.anchoredPosition.x =
        GetScrollAreaWidth() / 2.0f -
        (margin + groupSpacingX * static_cast<float>(GroupIndexForItem(index)));
}

void HorizontalGroupItemLayout::InstantiateAndActivate(RectTransform& content, Items& items,
                                                       ItemInstantiator& instantiator,
                                                       float visibilityMargin) {
    latestScrollX = GetScrollX(content);
    ShowVisible(
        items, instantiator, latestScrollX, itemSpacingX / 2.0f, visibilityMargin, [&](int i) {
            const float g = static_cast<float>(GroupIndexForItem(i));
            const float col = static_cast<float>(ColIndexWithinGroup(i));
            const float row = static_cast<float>(RowIndexWithinGroup(i));
            // The grid is centred on its group's centre. Three columns 100 apart lie at -100, 0
            // and 100 from it; two rows 80 apart lie at y 40 and -40, row 0 having the higher y.
            return glm::vec2(
                margin + groupSpacingX * g -
                    itemSpacingX * static_cast<float>(groupCols - 1) / 2.0f + itemSpacingX * col,
                itemSpacingY * static_cast<float>(groupRows - 1) / 2.0f - itemSpacingY * row);
        });
}

float HorizontalGroupItemLayout::GetScrollValue(const RectTransform& content) const {
    return GetScrollX(content);
}

}  // namespace Tolvik::UI::Scroll
