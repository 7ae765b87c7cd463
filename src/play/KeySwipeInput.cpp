// Playing the board with keys and a game controller, through the board's input plane.
#include "play/KeySwipeInput.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "foundation/ScaleAnimation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "play/InputManager.h"
#include "play/SlotSelector.h"
#include "presentation/GameFx.h"
#include "ui/Menu.h"
#include "ui/Menus.h"

namespace Game::Slots {

using Engine::KeyCode;

namespace {

// Update stops at the first of these pressed in a frame, so the order here decides between two
// keys pressed together.
constexpr std::array<std::pair<KeyCode, ScreenArrow>, 8> ARROW_KEYS = {{
    {KeyCode::UP_ARROW, ScreenArrow::UP},
    {KeyCode::DOWN_ARROW, ScreenArrow::DOWN},
    {KeyCode::LEFT_ARROW, ScreenArrow::LEFT},
    {KeyCode::RIGHT_ARROW, ScreenArrow::RIGHT},
    {KeyCode::W, ScreenArrow::UP},
    {KeyCode::S, ScreenArrow::DOWN},
    {KeyCode::A, ScreenArrow::LEFT},
    {KeyCode::D, ScreenArrow::RIGHT},
}};

constexpr std::array<std::pair<KeyCode, ScreenArrow>, 4> PAD_KEYS = {{
    {KeyCode::GAMEPAD_UP, ScreenArrow::UP},
    {KeyCode::GAMEPAD_DOWN, ScreenArrow::DOWN},
    {KeyCode::GAMEPAD_LEFT, ScreenArrow::LEFT},
    {KeyCode::GAMEPAD_RIGHT, ScreenArrow::RIGHT},
}};

// 1 to 9 pick the first nine, 0 the tenth, as on the keyboard's row.
constexpr std::array<KeyCode, 10> NUMBER_KEYS = {
    KeyCode::ALPHA1, KeyCode::ALPHA2, KeyCode::ALPHA3, KeyCode::ALPHA4, KeyCode::ALPHA5,
    KeyCode::ALPHA6, KeyCode::ALPHA7, KeyCode::ALPHA8, KeyCode::ALPHA9, KeyCode::ALPHA0};

// Gives order.size() for a cell that is not in the list, an index that Select ignores.
std::size_t IndexOf(const std::vector<Slot*>& order, const Slot* slot) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), slot) - order.begin());
}

}  // namespace

void KeySwipeInput::Awake() {
    inputManager = GetComponent<InputManager>();
}

// The selection holds the creature, not its cell, so the cell is looked up anew each time and the
// selection follows the creature when it moves.
Slot* KeySwipeInput::GetSelectedSlot() const {
    const Characters::Character* character = selected.Get();
    if (!active || character == nullptr || board == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Slot>& cell : board->GetSlots()) {
        if (Slot* slot = cell.Get(); slot != nullptr && slot->GetCharacter() == character) {
            return slot;
        }
    }
    return nullptr;
}

std::vector<Slot*> KeySwipeInput::CreatureOrder(const Engine::Camera& camera) const {
    std::vector<Slot*> cells;
    if (board != nullptr) {
        for (const Engine::Ref<Slot>& cell : board->GetSlots()) {
            if (Slot* slot = cell.Get(); slot != nullptr && slot->HasCharacter()) {
                cells.push_back(slot);
            }
        }
    }
    return ReadingOrder(camera, cells);
}

// A swipe may start just from IDLE, so keys pressed while a move plays or a pointer is swiping are
// dropped, not saved up. The menu test is passed over when no menu, or no Menus behind it, is set.
bool KeySwipeInput::BoardTakesSwipes() const {
    const InputManager* input = inputManager.Get();
    if (input == nullptr || input->GetState() != InputManager::State::IDLE ||
        input->GetSlotSelector() == nullptr || !inputPlane) {
        return false;
    }
    if (const Tolvik::UI::Core::Menu* menu = gameMenu.Get()) {
        const Tolvik::UI::Core::Menus* menus = menu->menus.Get();
        if (menus != nullptr && menus->GetCurrentMenu() != menu) {
            return false;
        }
    }
    return true;
}

void KeySwipeInput::Select(const std::vector<Slot*>& order, std::size_t index) {
    // Lets callers ask for index 0 without checking for an empty board; the selection then stays
    // as it was.
    if (index >= order.size()) {
        return;
    }
    active = true;
    selected = order[index]->GetCharacter();
    selectedIndex = index;
    if (auto* sounds = fx.Get()) {
        sounds->Play(sounds->characterSelected);
    }
}

// Has to run before the keys are read, so that they act on a creature still on the board. While
// the selection is put away, GetSelectedSlot answers nullptr, so the creature is forgotten here
// and the next arrow key starts from the first.
void KeySwipeInput::KeepSelection(const std::vector<Slot*>& order) {
    const Slot* at = GetSelectedSlot();
    if (at != nullptr) {
        selectedIndex = IndexOf(order, at);
        return;
    }
    // The creature left the board: the one now in its place in the order takes over.
    selected = nullptr;
    if (active && !order.empty()) {
        // If the last of four creatures leaves, index 3 is cut to 2, the new last one.
        selectedIndex = std::min(selectedIndex, order.size() - 1);
        selected = order[selectedIndex]->GetCharacter();
    }
}

// Cells lie one unit apart at their x and z. From cell (2, 3) with direction (1, 0, 0), the press
// is at (2, 0, 3) and the target at (3, 0, 3). That distance of 1 is past the default drag
// threshold of 0.35. The three events have to be queued in this order, as a drag without a press
// before it does nothing.
void KeySwipeInput::Swipe(const Engine::Camera& camera, Slot& from, ScreenArrow arrow) {
    const glm::vec3 press(static_cast<float>(from.x), 0.0f, static_cast<float>(from.z));
    const glm::vec3 target = press + DirectionForArrow(camera, press, arrow).ToVector3();
    Engine::Input& input = GetInput();
    Engine::GameObject* plane = inputPlane.Get();
    input.QueuePointerHit(Engine::PointerPhase::DOWN, plane, press, POINTER_ID);
    input.QueuePointerHit(Engine::PointerPhase::DRAG, plane, target, POINTER_ID);
    input.QueuePointerHit(Engine::PointerPhase::UP, plane, target, POINTER_ID);
}

void KeySwipeInput::ShowMarker(Slot* at) {
    Engine::GameObject* shown = marker.Get();
    // Update calls this on each frame, so an unchanged cell must not start a new marker. If the
    // marker object is gone, it is made again.
    if (shown != nullptr && markerSlot.Get() == at) {
        return;
    }
    if (shown != nullptr) {
        if (auto* animation = shown->GetComponent<Tolvik::Animation::ScaleAnimation>()) {
            animation->Restart();
        } else {
            Destroy(shown);
        }
    }
    marker = nullptr;
    markerSlot = nullptr;
    if (at != nullptr && a && a->selectionTemplate) {
        marker = Instantiate(a->selectionTemplate, gameObject(), at->CopyPosition(),
                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        markerSlot = at;
    }
}

// A direction is noted when it goes down but acts later: A swipes that way, while letting go
// without A moves the selection. This is how one pad both picks creatures and swipes them.
void KeySwipeInput::HandlePad(const Engine::Camera& camera, const std::vector<Slot*>& order,
                              Slot* current) {
    const Engine::Input& input = GetInput();
    for (const auto& [key, arrow] : PAD_KEYS) {
        if (input.GetKeyDown(key)) {
            // When two directions go down in one frame, the later in PAD_KEYS is the one held.
            padHeld = arrow;
            padLast = arrow;
            padHoldUsed = current == nullptr;  // the first touch only shows the selection
            if (current == nullptr) {
                Select(order, 0);
                current = GetSelectedSlot();
            }
        }
    }
    if (input.GetKeyDown(KeyCode::GAMEPAD_A)) {
        // Falls back to the last direction, so a player can tap a way, let go and then press A.
        const std::optional<ScreenArrow> way = padHeld ? padHeld : padLast;
        if (current == nullptr) {
            Select(order, 0);
        } else if (way) {
            Swipe(camera, *current, *way);
            // Marks the hold as spent, so that letting go afterwards does not also move the
            // selection.
            padHoldUsed = true;
            return;
        }
    }
    for (const auto& [key, arrow] : PAD_KEYS) {
        // Passes over directions that are not the held one, and the held one while it is still
        // down.
        if (padHeld != arrow || input.GetKey(key)) {
            continue;
        }
        // Let go without A: a tap, which moves the selection. A pad that went away lets go of
        // its keys without a release, and moves nothing.
        if (input.GetKeyUp(key) && !padHoldUsed && current != nullptr) {
            if (Slot* next = NextOnScreen(camera, *current, order, arrow)) {
                Select(order, IndexOf(order, next));
            }
        }
        padHeld.reset();
    }
}

void KeySwipeInput::Update(float /*dt*/) {
    const Engine::Input& input = GetInput();
    // The mouse or a finger on the board: the pointer plays, the selection goes away.
    const std::size_t ownPresses = input.IsPointerDown(POINTER_ID) ? 1 : 0;
    if (input.PointerDownCount() > ownPresses) {
        active = false;
        padHeld.reset();
        ShowMarker(nullptr);
        return;
    }
    const InputManager* swipes = inputManager.Get();
    const SlotSelector* now = swipes != nullptr ? swipes->GetSlotSelector() : nullptr;
    // The selector's address stands for the board, so setting a new selector is what resets the
    // selection.
    if (now != board) {
        // A new board: the selection starts again from its first creature.
        board = now;
        selected = nullptr;
        selectedIndex = 0;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || !BoardTakesSwipes()) {
        // A direction held into a move is forgotten, so that its release is not taken for a tap.
        // The selected creature and the active flag stay, and the marker comes back once the board
        // takes swipes again.
        padHeld.reset();
        ShowMarker(nullptr);
        return;
    }
    if (!active && !input.AnyKeyDown()) {
        return;  // nothing to show or do: the tools and the pointer's players pay nothing
    }
    // Built afresh on each update, since moves change which cells hold creatures and where they
    // stand in the order.
    const std::vector<Slot*> order = CreatureOrder(*camera);
    KeepSelection(order);
    Slot* current = GetSelectedSlot();

    if (input.GetKeyDown(KeyCode::TAB) && !order.empty()) {
        const bool back = input.GetKey(KeyCode::LEFT_SHIFT) || input.GetKey(KeyCode::RIGHT_SHIFT);
        const std::size_t count = order.size();
        // With nothing selected, Tab starts at the first creature and Shift+Tab at the last.
        if (current == nullptr) {
            Select(order, back ? count - 1 : 0);
        } else {
            const std::size_t index = IndexOf(order, current);
            // The count is added before 1 is taken away because the index is unsigned. With four
            // creatures, stepping back from 0 gives (0 + 4 - 1) % 4 = 3, and stepping on from 3
            // gives 0.
            Select(order, back ? (index + count - 1) % count : (index + 1) % count);
        }
        current = GetSelectedSlot();
    }
    for (std::size_t i = 0; i < NUMBER_KEYS.size(); ++i) {
        // A number beyond the creatures on the board changes nothing.
        if (input.GetKeyDown(NUMBER_KEYS[i]) && i < order.size()) {
            Select(order, i);
            current = GetSelectedSlot();
        }
    }
    bool swiped = false;
    for (const auto& [key, arrow] : ARROW_KEYS) {
        if (!input.GetKeyDown(key)) {
            continue;
        }
        if (current == nullptr) {
            Select(order, 0);  // the first arrow shows the selection; the next one swipes
            current = GetSelectedSlot();
        } else {
            Swipe(*camera, *current, arrow);
            swiped = true;
        }
        // One arrow key per frame, so that two pressed together do not queue two swipes.
        break;
    }
    // The pad waits when a key has swiped, for the same reason. A key that just showed the
    // selection does not hold it back.
    if (!swiped) {
        HandlePad(*camera, order, current);
    }
    // Asked again instead of using current, because HandlePad may have changed the selection.
    ShowMarker(GetSelectedSlot());
}

}  // namespace Game::Slots
