// The pages of the level selector: arrows and dots under it, a drag that settles on a page,
// and the levels by index for the keys.
#pragma once

#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ScrollView;
}  // namespace Engine
namespace Tolvik::UI::Scroll {
class DynamicScroll;
class HorizontalGroupItemLayout;
}  // namespace Tolvik::UI::Scroll

namespace Game::UI::Main {

// Beside the level selector's DynamicScroll. Pages are groupSpacingX apart, one to a view:
// page g rests at content x = -groupSpacingX * g.
class LevelPager : public Engine::Component {
  public:
    Engine::Ref<Tolvik::UI::Scroll::DynamicScroll> scroll;
    Engine::Ref<Tolvik::UI::Scroll::HorizontalGroupItemLayout> layout;
    Engine::Ref<Engine::ScrollView> view;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;
    // One dot per page, as many as the largest pack needs; the surplus is hidden.
    std::vector<Engine::Ref<Engine::Image>> dots;
    Engine::Color currentDotColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color otherDotColor{1.0f, 1.0f, 1.0f, 0.35f};
    float slideSeconds = 0.28f;
    // A release faster than this (canvas units a second) turns the page that way.
    float flickSpeed = 400.0f;

    void Awake() override;
    void Update(float dt) override;

    int ItemCount() const;
    int PageCount() const;
    // The page nearest to the scroll position.
    int CurrentPage() const;
    // The page shown when the slide that runs has ended.
    int TargetPage() const;
    // Slides to the page (clamped); the keys' and arrows' way of turning pages.
    void ShowPage(int page);
    void NextPage() { ShowPage(TargetPage() + 1); }
    void PreviousPage() { ShowPage(TargetPage() - 1); }
    bool IsSliding() const { return slide.has_value(); }

    int PageOf(int index) const;
    // The button of a level already made, or nullptr.
    Engine::Button* ButtonAt(int index) const;
    // The index of a level button of this selector, if it is one.
    std::optional<int> IndexOf(const Engine::GameObject& button) const;

  private:
    struct Slide {
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        int page = 0;
    };
    float ContentX() const;
    void SetContentX(float x);
    void Refresh();

    std::optional<Slide> slide;
};

}  // namespace Game::UI::Main
