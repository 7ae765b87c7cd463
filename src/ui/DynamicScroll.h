// A scroll area that makes its items lazily: an item is made when it first scrolls into
// view, and items out of view are deactivated, not destroyed.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScrollView.h"
#include "ui/ItemLayout.h"

namespace Engine {
class RectTransform;
}

namespace Tolvik::UI::Scroll {

class ItemInstantiator;

class DynamicScroll : public Engine::Component {
  public:
    struct OriginalMovementValues {
        Engine::ScrollView::MovementType movementType = Engine::ScrollView::MovementType::ELASTIC;
        bool inertia = true;
    };

    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<ItemLayout> itemLayout;
    Engine::Ref<ItemInstantiator> instantiator;
    // Switch the scroll view's own movement off while code places the content.
    bool manageAutoMovement = true;
    float visibilityMargin = 100.0f;
    float movementThreshold = 20.0f;

    // Listens for the start of the player's drags.
    void Awake() override;
    void Update(float dt) override;

    void RefreshForIndex(int index, int itemCount);
    // Remakes the visible items where they are; size and scroll position stay.
    void RefreshInline();
    void TransitionStarting() { ManageAutoMovement(false); }
    void ManageAutoMovement(bool enable);
    void ResetState(int itemCount);
    void UpdateContentSize();
    void SetPositionForCurrentIndex(int index);
    void InstantiateAndActivate();

    // Empty before the first refresh.
    const std::optional<Items>& GetItems() const { return items; }

  private:
    std::optional<Items> items;
    std::optional<OriginalMovementValues> originalMovementValues;
};

}  // namespace Tolvik::UI::Scroll
