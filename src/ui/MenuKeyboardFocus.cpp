// Moving and pressing the keyboard focus in menus, and drawing its ring.
#include "ui/MenuKeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "ui/ItemLayout.h"
#include "ui/LevelPager.h"
#include "ui/Menu.h"
#include "ui/Menus.h"

namespace Tolvik::UI::Core {

using Engine::KeyCode;

namespace {

bool AnyDown(const Engine::Input& input, std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](KeyCode key) { return input.GetKeyDown(key); });
}

struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// The upright box around the four corners, so a turned or mirrored rectangle still gets min below
// max. Visible compares these values directly with the screen's width and height.
ScreenBox BoxOf(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    ScreenBox box{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const auto& corner : corners) {
        box.min = glm::min(box.min, glm::vec2(corner));
        box.max = glm::max(box.max, glm::vec2(corner));
    }
    return box;
}

}  // namespace

void MenuKeyboardFocus::Awake() {
    RequireWired(menus.IsAlive(), "MenuKeyboardFocus", "the Menus");
    RequireWired(ring.IsAlive(), "MenuKeyboardFocus", "a focus ring");
    // The ring lies over the focused button and would otherwise catch the taps meant for it.
    ring->raycastTarget = false;
    for (Engine::Image* image : ring->GetComponentsInChildren<Engine::Image>(true)) {
        ringImages.emplace_back(image);
    }
    ShowRing(false);
}

bool MenuKeyboardFocus::IsRingShown() const {
    return ring && ring->enabled;
}

// Each frame runs in a fixed order: pointer use, change of menu, keys, a level button still
// awaited, a replacement for a lost focus, the ring, and last the press. The press comes at the
// end so that it acts on the focus the ring has just been placed for.
void MenuKeyboardFocus::Update(float) {
    const Engine::Input& input = GetInput();
    if (input.PointerEventCount() != pointerEvents) {
        // The mouse or a finger is in use: the ring goes until the next key.
        pointerEvents = input.PointerEventCount();
        // Only the ring goes; focused is kept, so the next key shows it again at the same button.
        keyUsed = false;
    }
    Menu* menu = menus->GetCurrentMenu();
    // Having no current menu counts as ignored, so the key handling below can rely on a menu.
    const bool ignored =
        menu == nullptr || std::any_of(ignoredMenus.begin(), ignoredMenus.end(),
                                       [&](const Engine::Ref<Menu>& m) { return m.Get() == menu; });
    if (menu != focusMenu.Get()) {
        // Entries of menus gone, or of buttons gone, are dropped on the way.
        std::erase_if(leftFocus, [&](const auto& entry) {
            return !entry.first || !entry.second || entry.first.Get() == focusMenu.Get();
        });
        // The old entry of the menu being left was erased just above, so each menu has at most one
        // remembered button.
        if (focusMenu && focused) {
            leftFocus.emplace_back(focusMenu, focused);
        }
        focusMenu = Engine::Ref<Menu>(menu);
        focused = {};
        // Coming back to a menu restores its button if that is still active. Otherwise focused
        // stays empty, and a key player gets the default button once the transition is over.
        for (const auto& [left, button] : leftFocus) {
            if (left.Get() == menu && button && button->gameObject()->ActiveInHierarchy()) {
                focused = button;
            }
        }
        // An awaited level belongs to the menu just left and must not pull the focus there.
        pendingLevel.reset();
    }
    if (!ignored && !menus->IsTransitionRunning()) {
        if (HandleKeys() && !focused) {
            Focus(DefaultButton());
        }
        if (pendingLevel && pendingPager) {
            // Once it is on its page in view: a button kept from before may still be away.
            Engine::Button* button = pendingPager->ButtonAt(*pendingLevel);
            if (button != nullptr && button->gameObject()->ActiveInHierarchy() &&
                !pendingPager->IsSliding()) {
                focused = Engine::Ref<Engine::Button>(button);
                pendingLevel.reset();
            }
        }
        // A key player keeps a focus when a menu arrives, and when a focused button goes.
        if (keyUsed && (!focused || !focused->IsInteractable()) && !pendingLevel) {
            // Focus clears pendingLevel, so this waits while a level button is awaited; otherwise
            // the target of a page turn would be lost during the slide.
            Focus(DefaultButton());
        }
    }
    PlaceRing();
    // pressReady is false only in the frame whose key press brought the ring up. HandleKeys has by
    // then set keyUsed, so without this flag the same press would also click the button.
    if (!ignored && !menus->IsTransitionRunning() && keyUsed && focused &&
        AnyDown(input, {KeyCode::RETURN, KeyCode::SPACE, KeyCode::GAMEPAD_A}) && pressReady) {
        focused->Press();
    }
    pressReady = true;
}

// Returns whether a focus key went down, which lets Update choose a default button when there is
// none.
bool MenuKeyboardFocus::HandleKeys() {
    const Engine::Input& input = GetInput();
    const bool shift = input.GetKey(KeyCode::LEFT_SHIFT) || input.GetKey(KeyCode::RIGHT_SHIFT);
    bool used = false;
    // Read before keyUsed changes below, so the first key only reveals the ring. After mouse use,
    // one Right shows it on the kept button and a second Right moves it.
    const bool wasShown = keyUsed && focused;
    if (input.GetKeyDown(KeyCode::TAB)) {
        used = true;
        keyUsed = true;
        if (wasShown) {
            Step(shift ? -1 : 1);
        }
    }
    const std::pair<KeyCode, Way> arrows[] = {
        {KeyCode::LEFT_ARROW, Way::LEFT},   {KeyCode::RIGHT_ARROW, Way::RIGHT},
        {KeyCode::UP_ARROW, Way::UP},       {KeyCode::DOWN_ARROW, Way::DOWN},
        {KeyCode::GAMEPAD_LEFT, Way::LEFT}, {KeyCode::GAMEPAD_RIGHT, Way::RIGHT},
        {KeyCode::GAMEPAD_UP, Way::UP},     {KeyCode::GAMEPAD_DOWN, Way::DOWN},
    };
    for (const auto& [key, way] : arrows) {
        if (input.GetKeyDown(key)) {
            used = true;
            keyUsed = true;
            if (wasShown) {
                Move(way);
            }
        }
    }
    // Unlike Tab and the arrows, the page keys act at once, even when the ring was hidden.
    if (input.GetKeyDown(KeyCode::PAGE_UP) || input.GetKeyDown(KeyCode::PAGE_DOWN)) {
        used = true;
        keyUsed = true;
        TurnPage(input.GetKeyDown(KeyCode::PAGE_DOWN) ? 1 : -1);
    }
    if (!wasShown && AnyDown(input, {KeyCode::RETURN, KeyCode::SPACE, KeyCode::GAMEPAD_A})) {
        // The first press shows where the focus is; the next one presses.
        used = true;
        keyUsed = true;
        pressReady = false;
    }
    return used;
}

// Gathered anew on each call, because sliding, folding and disabling change the answer from frame
// to frame. The order of the list matters: Tab follows it, and DefaultButton falls back on its
// first entry.
std::vector<Engine::Button*> MenuKeyboardFocus::Candidates() const {
    std::vector<Engine::Button*> result;
    Menu* menu = focusMenu.Get();
    if (menu == nullptr) {
        return result;
    }
    for (Engine::Button* button : menu->GetComponentsInChildren<Engine::Button>(false)) {
        if (button->IsInteractable() && Visible(*button)) {
            result.push_back(button);
        }
    }
    return result;
}

// The centre decides: a button half cut off by an edge still counts as long as its middle is on
// screen and inside the masks above it.
bool MenuKeyboardFocus::Visible(const Engine::Button& button) const {
    const auto* rect = button.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const glm::vec2 centre = ScreenCentre(button);
    if (centre.x < 0.0f || centre.y < 0.0f ||
        centre.x > static_cast<float>(Engine::Screen::Width()) ||
        centre.y > static_cast<float>(Engine::Screen::Height())) {
        return false;
    }
    // Hidden by a scale of zero (a folded panel), or clipped away by a scroll area.
    const ScreenBox box = BoxOf(*rect);
    if (box.max.x - box.min.x < 1.0f || box.max.y - box.min.y < 1.0f) {
        return false;
    }
    // Goes on to the root instead of stopping at the first mask, since nested scroll areas each
    // clip what lies under them.
    for (Engine::GameObject* up = button.gameObject()->Parent(); up != nullptr; up = up->Parent()) {
        if (up->GetComponent<Engine::RectMask>() == nullptr) {
            continue;
        }
        if (const auto* clip = up->GetComponent<Engine::RectTransform>()) {
            const ScreenBox area = BoxOf(*clip);
            if (centre.x < area.min.x || centre.x > area.max.x || centre.y < area.min.y ||
                centre.y > area.max.y) {
                return false;
            }
        }
    }
    return true;
}

glm::vec2 MenuKeyboardFocus::ScreenCentre(const Engine::Button& button) {
    const auto* rect = button.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return glm::vec2(0.0f);
    }
    const ScreenBox box = BoxOf(*rect);
    return (box.min + box.max) * 0.5f;
}

// The first reachable button marked DefaultFocus wins, then the first reachable one. With none it
// is null, and Focus then leaves nothing focused.
Engine::Button* MenuKeyboardFocus::DefaultButton() const {
    const std::vector<Engine::Button*> candidates = Candidates();
    for (Engine::Button* button : candidates) {
        if (button->GetComponent<DefaultFocus>() != nullptr) {
            return button;
        }
    }
    return candidates.empty() ? nullptr : candidates.front();
}

// A direct choice of focus cancels an awaited level; otherwise Update would move the focus away
// again when that button arrived.
void MenuKeyboardFocus::Focus(Engine::Button* button) {
    focused = Engine::Ref<Engine::Button>(button);
    pendingLevel.reset();
}

void MenuKeyboardFocus::Step(int delta) {
    const std::vector<Engine::Button*> candidates = Candidates();
    if (candidates.empty()) {
        return;
    }
    // A focused button that is now hidden or disabled is not in the list; the step then starts
    // from the first candidate, whichever the direction.
    const auto at = std::find(candidates.begin(), candidates.end(), focused.Get());
    if (at == candidates.end()) {
        Focus(candidates.front());
        return;
    }
    const auto count = static_cast<long>(candidates.size());
    // The count is added because % keeps the sign of a negative number. With 5 candidates, back
    // from index 0 gives (0 - 1 + 5) % 5 = 4, and on from 4 gives 5 % 5 = 0 after the same
    // addition.
    const long index = ((at - candidates.begin()) + delta + count) % count;
    Focus(candidates[static_cast<std::size_t>(index)]);
}

// Level buttons move by index through MoveInPager first, which can reach levels that are off
// screen. Other moves, and those leaving the level grid, go by position on the screen. If nothing
// lies that way, the focus stays.
void MenuKeyboardFocus::Move(Way way) {
    if (MoveInPager(way)) {
        return;
    }
    Engine::Button* from = focused.Get();
    if (from == nullptr) {
        Focus(DefaultButton());
        return;
    }
    const glm::vec2 origin = ScreenCentre(*from);
    const glm::vec2 direction = way == Way::LEFT    ? glm::vec2(-1.0f, 0.0f)
                                : way == Way::RIGHT ? glm::vec2(1.0f, 0.0f)
                                : way == Way::UP    ? glm::vec2(0.0f, 1.0f)
                                                    : glm::vec2(0.0f, -1.0f);
    Engine::Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Engine::Button* candidate : Candidates()) {
        if (candidate == from) {
            continue;
        }
        const glm::vec2 offset = ScreenCentre(*candidate) - origin;
        // The offset is split into its part along the way and its distance to the side of it; the
        // second is the size of the 2D cross product with the unit direction.
        const float along = glm::dot(offset, direction);
        const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Within a cone of a little over 45 degrees either side of the way.
        if (along <= 1.0f || across > along * 1.2f) {
            continue;
        }
        // Sideways distance counts double, so a button in line beats a nearer one off to the side:
        // 100 along and 10 across scores 120, while 80 along and 40 across scores 160. On a tie
        // the earlier candidate stays.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best != nullptr) {
        Focus(best);
    }
}

Game::UI::Main::LevelPager* MenuKeyboardFocus::PagerOf(const Engine::Button& button) const {
    for (const auto& pager : pagers) {
        if (pager && pager->IndexOf(*button.gameObject())) {
            return pager.Get();
        }
    }
    return nullptr;
}

// Gives the page keys a pager when the focus is on some other button of the menu.
Game::UI::Main::LevelPager* MenuKeyboardFocus::PagerOfMenu() const {
    Menu* menu = focusMenu.Get();
    for (const auto& pager : pagers) {
        if (pager && menu != nullptr && pager->GetComponentInParent<Menu>(true) == menu) {
            return pager.Get();
        }
    }
    return nullptr;
}

// True means the key is used up, even if nothing moved; false hands it to the search by position
// in Move. Left and right run on through the levels and turn the page at its edge, while up and
// down stay within one page.
bool MenuKeyboardFocus::MoveInPager(Way way) {
    Engine::Button* from = focused.Get();
    Game::UI::Main::LevelPager* pager = from != nullptr ? PagerOf(*from) : nullptr;
    if (pager == nullptr) {
        return false;
    }
    // PagerOf returned this pager because it has an index for the button, so the optional holds a
    // value.
    const int index = *pager->IndexOf(*from->gameObject());
    const int count = pager->ItemCount();
    const int cols = std::max(pager->layout->groupCols, 1);
    // At least 1, because the page tests divide by it.
    const int size = std::max(pager->layout->GroupSize(), 1);
    int target = index;
    switch (way) {
        case Way::LEFT:
            target = index - 1;
            break;
        case Way::RIGHT:
            target = index + 1;
            break;
        case Way::UP:
        case Way::DOWN: {
            // With 4 columns and 12 levels a page, up from 5 gives 1 on the same page, while down
            // from 9 gives 13, which is on the next page and so leaves the grid. The test for
            // below zero is needed as well: up from 1 gives -3, and -3 / 12 rounds to 0, the same
            // page as 1.
            target = index + (way == Way::UP ? -cols : cols);
            // Leaving the page's rows: on to the buttons above or below the selector.
            if (target < 0 || target >= count || target / size != index / size) {
                return false;
            }
            break;
        }
    }
    if (target < 0 || target >= count) {
        return true;  // the first and last levels stay where they are
    }
    // Compared with the page a running slide is heading for, so quick repeated keys do not start
    // the same slide again.
    if (pager->PageOf(target) != pager->TargetPage()) {
        pager->ShowPage(pager->PageOf(target));
    }
    // The target's button may not be made or active yet. The level is then left pending, and
    // Update focuses it once the slide has ended; a button already active takes the focus here at
    // once.
    pendingLevel = target;
    pendingPager = Engine::Ref<Game::UI::Main::LevelPager>(pager);
    if (Engine::Button* button = pager->ButtonAt(target);
        button != nullptr && button->gameObject()->ActiveInHierarchy()) {
        focused = Engine::Ref<Engine::Button>(button);
        pendingLevel.reset();
    }
    return true;
}

void MenuKeyboardFocus::TurnPage(int delta) {
    Engine::Button* from = focused.Get();
    Game::UI::Main::LevelPager* pager = from != nullptr ? PagerOf(*from) : nullptr;
    const bool inPager = pager != nullptr;
    if (!inPager) {
        pager = PagerOfMenu();
    }
    // Without a page the clamp below would have an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (pager == nullptr || pager->PageCount() == 0) {
        return;
    }
    const int page = std::clamp(pager->TargetPage() + delta, 0, pager->PageCount() - 1);
    const int size = std::max(pager->layout->GroupSize(), 1);
    // The place within the page is kept across the turn; coming from a button outside the pager,
    // the first place is taken.
    const int slot = inPager ? *pager->IndexOf(*from->gameObject()) % size : 0;
    pager->ShowPage(page);
    // The last page may be short: with 12 a page and 30 levels, place 11 on page 2 would be index
    // 35 and becomes 29, the last level.
    pendingLevel = std::min(page * size + slot, pager->ItemCount() - 1);
    pendingPager = Engine::Ref<Game::UI::Main::LevelPager>(pager);
}

void MenuKeyboardFocus::ShowRing(bool show) {
    // With the images under it: a contrasting edge, say, that keeps it seen on any background.
    for (const auto& image : ringImages) {
        if (image) {
            image->enabled = show;
        }
    }
}

// Run every frame, so the ring follows a button that slides or is scaled and goes when the button
// is hidden or disabled.
void MenuKeyboardFocus::PlaceRing() {
    Engine::Image* image = ring.Get();
    Engine::Button* button = focused.Get();
    Menu* menu = menus->GetCurrentMenu();
    const bool ignored = std::any_of(ignoredMenus.begin(), ignoredMenus.end(),
                                     [&](const Engine::Ref<Menu>& m) { return m.Get() == menu; });
    const bool show = keyUsed && button != nullptr && !ignored && !menus->IsTransitionRunning() &&
                      button->IsInteractable() && Visible(*button);
    ShowRing(show);
    if (!show) {
        return;
    }
    auto* ringRect = image->GetComponent<Engine::RectTransform>();
    Engine::GameObject* parent = image->gameObject()->Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    const auto* target = button->GetComponent<Engine::RectTransform>();
    if (ringRect == nullptr || parentRect == nullptr || target == nullptr) {
        return;
    }
    // Drawn last, over every menu.
    const auto siblings = parent->Children();
    // Moved only when it is not last already, which spares reordering the siblings every frame.
    if (!siblings.empty() && siblings.back() != image->gameObject()) {
        image->gameObject()->SetSiblingIndex(siblings.size() - 1);
    }
    const ScreenBox box = BoxOf(*target);
    glm::vec2 low;
    glm::vec2 high;
    if (!parentRect->WorldToLocalPoint(box.min, low) ||
        !parentRect->WorldToLocalPoint(box.max, high)) {
        ShowRing(false);
        return;
    }
    const Engine::UiRect area = parentRect->GetRect();
    ringRect->anchorMin = ringRect->anchorMax = {0.0f, 0.0f};
    ringRect->pivot = {0.5f, 0.5f};
    // Local points are measured from the parent's pivot but the anchor is its lower left corner,
    // so the corner is subtracted. In a parent 800 wide with a centred pivot, area.Min().x is
    // -400, and a button centred at 100 puts the ring at 500.
    ringRect->anchoredPosition = (low + high) * 0.5f - area.Min();
    // The padding goes on both sides: a button 120 wide with a padding of 8 gets a ring 136 wide.
    ringRect->sizeDelta = glm::abs(high - low) + glm::vec2(2.0f * ringPadding);
}

}  // namespace Tolvik::UI::Core
