// Turning the level selector's pages by arrows, keys and drags.
#include "ui/LevelPager.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "ui/DynamicScroll.h"
#include "ui/ItemLayout.h"
#include "ui/LevelButton.h"

namespace Game::UI::Main {

// Turns pages by sliding the scroll's content sideways, with page p resting at minus p times the
// page spacing. The end of a drag picks a page and ShowPage starts a slide towards it, which
// Update advances every frame unless a new drag takes over. Arrows and dots are redrawn each frame
// from the target page, so they change as the slide starts, not when it ends.
void LevelPager::Awake() {
    RequireWired(scroll.IsAlive() && layout.IsAlive() && view.IsAlive(), "LevelPager",
                 "the level selector's scroll, layout and view");
    // The callbacks hold a reference to the pager and test it, as the view and buttons may outlive
    // it.
    view->onEndDrag.Add([self = Self<LevelPager>()](const Engine::UiPointerEventData&) {
        LevelPager* pager = self.Get();
        if (pager == nullptr || pager->layout->groupSpacingX <= 0.0f) {
            return;
        }
        const float speed = pager->view->velocity.x;
        const float at = -pager->ContentX() / pager->layout->groupSpacingX;
        int page = static_cast<int>(std::lround(at));
        // A flick goes to the neighbouring page in its direction; a slower release goes to the
        // nearest. With a spacing of 1000 and the content at -1300, at is 1.3: a slow release
        // gives page 1, a flick to the left page 2, a flick to the right page 1.
        if (speed < -pager->flickSpeed) {
            page = static_cast<int>(std::floor(at)) + 1;
        } else if (speed > pager->flickSpeed) {
            page = static_cast<int>(std::ceil(at)) - 1;
        }
        pager->ShowPage(page);
    });
    if (previousButton) {
        previousButton->onClick.Add([self = Self<LevelPager>()] {
            if (LevelPager* pager = self.Get()) {
                pager->PreviousPage();
            }
        });
    }
    if (nextButton) {
        nextButton->onClick.Add([self = Self<LevelPager>()] {
            if (LevelPager* pager = self.Get()) {
                pager->NextPage();
            }
        });
    }
}

float LevelPager::ContentX() const {
    const Engine::RectTransform* content = scroll->content.Get();
    return content != nullptr ? content->anchoredPosition.x : 0.0f;
}

void LevelPager::SetContentX(float x) {
    if (Engine::RectTransform* content = scroll->content.Get()) {
        content->anchoredPosition.x = x;
    }
}

int LevelPager::ItemCount() const {
    const auto& items = scroll->GetItems();
    return items ? static_cast<int>(items->size()) : 0;
}

int LevelPager::PageCount() const {
    // The group size divides in GroupCount, so a layout with no rows or columns counts as having
    // no pages.
    return layout->GroupSize() > 0 ? layout->GroupCount(ItemCount()) : 0;
}

int LevelPager::CurrentPage() const {
    if (layout->groupSpacingX <= 0.0f || PageCount() == 0) {
        return 0;
    }
    const int page = static_cast<int>(std::lround(-ContentX() / layout->groupSpacingX));
    // Content dragged beyond either end still counts as the first or last page.
    return std::clamp(page, 0, PageCount() - 1);
}

int LevelPager::TargetPage() const {
    return slide ? slide->page : CurrentPage();
}

void LevelPager::ShowPage(int page) {
    if (PageCount() == 0) {
        return;
    }
    // Callers may ask for a page past either end, as a flick on the last page does, and get the
    // last or first one.
    page = std::clamp(page, 0, PageCount() - 1);
    // Content placed by code stays where it is put: no spring, no coasting.
    scroll->ManageAutoMovement(false);
    // Starts from where the content is now, so replacing an unfinished slide causes no jump. Page
    // 2 at a spacing of 1000 has its target at -2000.
    slide = Slide{ContentX(), -layout->groupSpacingX * static_cast<float>(page), 0.0f, page};
}

void LevelPager::Update(float dt) {
    if (slide) {
        if (view->IsDragging()) {
            slide.reset();  // the player took over
        } else {
            slide->elapsed += dt;
            // Capped at 1 so that a long frame cannot overshoot; a duration of zero or less jumps
            // straight to the target.
            const float t =
                slideSeconds > 0.0f ? std::min(slide->elapsed / slideSeconds, 1.0f) : 1.0f;
            // Cubic ease-out, fast at first: halfway through the time, t = 0.5 gives 0.875 of the
            // distance.
            const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
            SetContentX(slide->from + (slide->to - slide->from) * eased);
            if (t >= 1.0f) {
                slide.reset();
            }
        }
    }
    Refresh();
}

namespace {

// An arrow that leads nowhere is faint: its icon fades with its disc.
void SetArrow(Engine::Button* button, bool usable) {
    if (button == nullptr) {
        return;
    }
    button->interactable = usable;
    for (Engine::Image* image : button->GetComponentsInChildren<Engine::Image>(true)) {
        // The button's own image is left out; just the images on objects below it get their alpha
        // set here.
        if (image->gameObject() != button->gameObject()) {
            image->color.a = usable ? 1.0f : 0.3f;
        }
    }
}

}  // namespace

void LevelPager::Refresh() {
    const int pages = PageCount();
    const int page = TargetPage();
    SetArrow(previousButton.Get(), page > 0);
    // With no pages the target is 0, so both arrows are unusable.
    SetArrow(nextButton.Get(), page + 1 < pages);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (Engine::Image* dot = dots[i].Get()) {
            const int index = static_cast<int>(i);
            // A single page needs no dots, and dots beyond the page count stay hidden.
            dot->gameObject()->SetActive(pages > 1 && index < pages);
            dot->color = index == page ? currentDotColor : otherDotColor;
        }
    }
}

int LevelPager::PageOf(int index) const {
    return layout->GroupSize() > 0 ? layout->GroupIndexForItem(index) : 0;
}

// Null for an index outside the list, for an item that does not exist at the moment, and for one
// without a Button.
Engine::Button* LevelPager::ButtonAt(int index) const {
    const auto& items = scroll->GetItems();
    if (!items || index < 0 || index >= static_cast<int>(items->size())) {
        return nullptr;
    }
    Engine::GameObject* item = (*items)[static_cast<std::size_t>(index)].Get();
    return item != nullptr ? item->GetComponent<Engine::Button>() : nullptr;
}

std::optional<int> LevelPager::IndexOf(const Engine::GameObject& button) const {
    const auto& items = scroll->GetItems();
    if (!items) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        // Matches the very object, not its name or level; an object that is not among the items
        // gives no index.
        if ((*items)[i].Get() == &button) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Game::UI::Main
