// A level button's identity and its tap.
#include "ui/LevelButton.h"

#include "localization/CompositeFormat.h"
#include "platform/GameObject.h"

namespace Tolvik::Levels::Selector {

// Ties a button to one level and turns its tap into a call on the menu, chosen by the state stored
// at that time. Until Initialize has run there is no callback, and a tap does nothing.
void LevelButton::Initialize(const LevelId& id, LevelState buttonState,
                             LevelButtonCallback* buttonCallback) {
    levelId = id;
    state = buttonState;
    callback = buttonCallback;
    callbackOwner = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(callback));
    gameObject()->SetName(Assets::Texts::Core::CompositeFormat::Format(
        NAME_TEMPLATE, {levelId.packNo, levelId.levelNo}));
}

void LevelButton::LevelClicked() {
    // The raw pointer cannot tell that the menu is gone; the reference to the same object as a
    // component can. A callback that is no component leaves that reference empty, so its taps are
    // dropped.
    if (callback == nullptr || !callbackOwner) {
        return;
    }
    switch (state) {
        case LevelState::LOCKED:
            return;
        case LevelState::COMPLETED:
        case LevelState::UNLOCKED:
            callback->StartOrResumeLevel(levelId);
            return;
        case LevelState::UNLOCKABLE:
            callback->LevelUnlocked(levelId);
            return;
    }
}

}  // namespace Tolvik::Levels::Selector
