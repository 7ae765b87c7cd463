// Where the items of a lazily filled scroll area go, how big its content is, and which items
// are in view: one row, or pages of rows and columns.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Tolvik::UI::Scroll {

class ItemInstantiator;

using Items = std::vector<Engine::Ref<Engine::GameObject>>;

// On the visible scroll area, whose own width is the visible width. The content's anchored
// position is measured from the visible area's left edge; item positions from the content's
// left edge across and from its middle up.
class ItemLayout : public Engine::Component {
  public:
    virtual void UpdateContentSize(Engine::RectTransform& content, int itemCount) = 0;
    virtual void SetPositionForCurrentIndex(Engine::RectTransform& content, int index) = 0;
    virtual void InstantiateAndActivate(Engine::RectTransform& content, Items& items,
                                        ItemInstantiator& instantiator, float visibilityMargin) = 0;
    virtual float GetScrollValue(const Engine::RectTransform& content) const = 0;
    virtual float GetLatestScrollValue() const = 0;

    // Runs InstantiateAndActivate only once the content has moved past the threshold.
    void ConsiderInstantiatingAndActivating(Engine::RectTransform& content, Items& items,
                                            ItemInstantiator& instantiator, float visibilityMargin,
                                            float movementThreshold);
    // How far the content has been scrolled to the left.
    static float GetScrollX(const Engine::RectTransform& content);
    float GetScrollAreaWidth() const;

  protected:
    // Makes, places, shows or hides each item by whether [x - halfWidth, x + halfWidth],
    // widened by the margin, overlaps the visible range [scroll, scroll + width].
    template <class Place>
    void ShowVisible(Items& items, ItemInstantiator& instantiator, float scroll, float halfWidth,
                     float visibilityMargin, Place place);
};

class HorizontalItemLayout : public ItemLayout {
  public:
    float spacing = 200.0f;  // between item centres
    float margin = 100.0f;   // from the content's left edge to the first centre

    void UpdateContentSize(Engine::RectTransform& content, int itemCount) override;
    void SetPositionForCurrentIndex(Engine::RectTransform& content, int index) override;
    void InstantiateAndActivate(Engine::RectTransform& content, Items& items,
                                ItemInstantiator& instantiator, float visibilityMargin) override;
    float GetScrollValue(const Engine::RectTransform& content) const override;
    float GetLatestScrollValue() const override { return latestScrollX; }

  private:
    float latestScrollX = 0.0f;
};

// Pages of groupRows x groupCols items side by side, filled row by row, left to right.
class HorizontalGroupItemLayout : public ItemLayout {
  public:
    int groupRows = 3;
    int groupCols = 4;
    float itemSpacingX = 200.0f;
    float itemSpacingY = 200.0f;
    float groupSpacingX = 1000.0f;  // between page centres
    // Half the visible width, set on every content-size update.
    float margin = 0.0f;

    void UpdateContentSize(Engine::RectTransform& content, int itemCount) override;
    void SetPositionForCurrentIndex(Engine::RectTransform& content, int index) override;
    void InstantiateAndActivate(Engine::RectTransform& content, Items& items,
                                ItemInstantiator& instantiator, float visibilityMargin) override;
    float GetScrollValue(const Engine::RectTransform& content) const override;
    float GetLatestScrollValue() const override { return latestScrollX; }

    int GroupSize() const { return groupRows * groupCols; }
    int GroupCount(int n) const { return (n + GroupSize() - 1) / GroupSize(); }
    int GroupIndexForItem(int i) const { return i / GroupSize(); }
    int IndexWithinGroup(int i) const { return i % GroupSize(); }
    int ColIndexWithinGroup(int i) const { return (i % GroupSize()) % groupCols; }
    int RowIndexWithinGroup(int i) const { return (i % GroupSize()) / groupCols; }

  private:
    float latestScrollX = 0.0f;
};

}  // namespace Tolvik::UI::Scroll
