// The lazily filled scroll area: sizes and positions of both layouts, which items are made,
// shown and hidden as the content scrolls.
#include "ui/DynamicScroll.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "ui/ItemInstantiator.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using namespace Tolvik::UI::Scroll;

class Numbered : public ItemInstantiator {
  public:
    GameObject* Instantiate(int index) override {
        GameObject* item = parent->CreateChild("Item " + std::to_string(index));
        item->AddComponent<RectTransform>();
        made.push_back(index);
        return item;
    }
    std::vector<int> made;
};

class Scroll : public testing::Test {
  protected:
    template <class Layout>
    Layout& Build() {
        Engine::Screen::SetResolution(1080, 1920);
        GameObject& canvas = *scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>()->matchWidthOrHeight = 0.0f;
        canvas.AddComponent<RectTransform>();
        // The visible area, 1000 wide; the content measured from its left edge.
        GameObject& area = *canvas.CreateChild("Area");
        auto* areaRect = area.AddComponent<RectTransform>();
        areaRect->sizeDelta = {1000.0f, 600.0f};
        view = area.AddComponent<Engine::ScrollView>();
        GameObject& contentObject = *area.CreateChild("Content");
        content = contentObject.AddComponent<RectTransform>();
        content->anchorMin = content->anchorMax = {0.0f, 0.5f};
        content->pivot = {0.0f, 0.5f};
        content->sizeDelta = {0.0f, 600.0f};
        view->content = content;
        view->vertical = false;
        auto* layout = area.AddComponent<Layout>();
        maker = area.AddComponent<Numbered>();
        maker->parent = &contentObject;
        scroll = area.AddComponent<DynamicScroll>();
        scroll->scrollView = view;
        scroll->content = content;
        scroll->itemLayout = layout;
        scroll->instantiator = maker;
        scroll->visibilityMargin = 0.0f;
        scroll->movementThreshold = 20.0f;
        return *layout;
    }
    bool Shown(int i) const {
        const GameObject* item = (*scroll->GetItems())[static_cast<std::size_t>(i)].Get();
        return item != nullptr && item->ActiveSelf();
    }

    Engine::Scene scene;
    Engine::ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Numbered* maker = nullptr;
    DynamicScroll* scroll = nullptr;
};

TEST_F(Scroll, ARowCentresTheCurrentItemAndMakesOnlyWhatIsInView) {
    auto& row = Build<HorizontalItemLayout>();
    row.spacing = 200.0f;
    row.margin = 100.0f;
    scroll->RefreshForIndex(10, 30);
    EXPECT_FLOAT_EQ(content->GetRect().width, 2 * 100.0f + 200.0f * 29);
    // Item 10's centre (2100) in the middle of the 1000-wide area.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 500.0f - 2100.0f);
    // Visible range 1600..2600: items whose 200-wide extent touches it, 7 to 13.
    EXPECT_EQ(maker->made, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ((*scroll->GetItems())[10]->GetComponent<RectTransform>()->anchoredPosition,
              glm::vec2(2100.0f, 0.0f));
    // Less than the threshold: nothing is looked at again.
    content->anchoredPosition.x -= 15.0f;
    scene.Frame(0.016f);
    EXPECT_TRUE(Shown(7));
    // Further: item 14 comes into view, item 7 goes out of it and is kept, deactivated.
    GameObject* seven = (*scroll->GetItems())[7].Get();
    content->anchoredPosition.x -= 185.0f;
    scene.Frame(0.016f);
    EXPECT_EQ(maker->made.back(), 14);
    EXPECT_FALSE(Shown(7));
    EXPECT_EQ((*scroll->GetItems())[7].Get(), seven);
    // Back again: the same item object comes back on.
    content->anchoredPosition.x += 200.0f;
    scene.Frame(0.016f);
    EXPECT_TRUE(Shown(7));
    EXPECT_FALSE(Shown(14));
    EXPECT_EQ((*scroll->GetItems())[7].Get(), seven);
    EXPECT_EQ(maker->made.size(), 8u);
}

TEST_F(Scroll, AMarginOfVisibilityMakesItemsBeforeTheyArrive) {
    auto& row = Build<HorizontalItemLayout>();
    scroll->visibilityMargin = 200.0f;
    scroll->RefreshForIndex(10, 30);
    EXPECT_EQ(maker->made, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14}));
    (void)row;
}

TEST_F(Scroll, PagesOfRowsAndColumnsCentreThePageOfTheCurrentItem) {
    auto& pages = Build<HorizontalGroupItemLayout>();
    pages.groupRows = 3;
    pages.groupCols = 4;
    pages.itemSpacingX = 200.0f;
    pages.itemSpacingY = 150.0f;
    pages.groupSpacingX = 1000.0f;
    scroll->RefreshForIndex(12, 30);  // the 13th item: the second page
    EXPECT_FLOAT_EQ(pages.margin, 500.0f);
    EXPECT_FLOAT_EQ(content->GetRect().width, 1000.0f + 1000.0f * 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1000.0f);
    // Only the second page is in view; its first item at the top left of the page.
    EXPECT_EQ(maker->made.front(), 12);
    EXPECT_EQ(maker->made.size(), 12u);
    EXPECT_EQ((*scroll->GetItems())[12]->GetComponent<RectTransform>()->anchoredPosition,
              glm::vec2(1500.0f - 300.0f, 150.0f));
    EXPECT_EQ((*scroll->GetItems())[23]->GetComponent<RectTransform>()->anchoredPosition,
              glm::vec2(1500.0f + 300.0f, -150.0f));
}

TEST_F(Scroll, AnInlineRefreshRemakesTheVisibleItemsWhereTheyAre) {
    auto& row = Build<HorizontalItemLayout>();
    scroll->RefreshForIndex(3, 10);
    const float x = content->anchoredPosition.x;
    const float width = content->GetRect().width;
    maker->made.clear();
    scroll->RefreshInline();
    EXPECT_EQ(content->anchoredPosition.x, x);
    EXPECT_EQ(content->GetRect().width, width);
    EXPECT_EQ(maker->made, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    (void)row;
}

TEST_F(Scroll, CodeStopsTheViewsOwnMovementAndTheFirstDragBringsItBack) {
    Build<HorizontalItemLayout>();
    view->movementType = Engine::ScrollView::MovementType::CLAMPED;
    view->inertia = true;
    scroll->Awake();  // listens for drags now that the view is set
    scroll->RefreshForIndex(0, 10);
    EXPECT_EQ(view->movementType, Engine::ScrollView::MovementType::UNRESTRICTED);
    EXPECT_FALSE(view->inertia);
    scroll->TransitionStarting();
    Engine::UiPointerEventData press;
    press.position = {540.0f, 960.0f};
    view->OnUiBeginDrag(press);
    EXPECT_EQ(view->movementType, Engine::ScrollView::MovementType::CLAMPED);
    EXPECT_TRUE(view->inertia);
}

}  // namespace
