// A level button of the level selection: which level it stands for, in which state, and
// where its tap goes.
#pragma once

#include <vector>

#include "board/LevelId.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/LevelState.h"

namespace Engine {
class Image;
}

namespace Tolvik::Levels::Selector {

using Core::LevelId;
using Core::LevelState;

// What a level button's tap asks of the menu it belongs to.
class LevelButtonCallback {
  public:
    virtual ~LevelButtonCallback() = default;
    virtual void StartOrResumeLevel(const LevelId& levelId) = 0;
    virtual void LevelUnlocked(const LevelId& levelId) = 0;
};

// On each level button's object. Its decorations are addressed by index; the templates carry
// them switched off.
class LevelButton : public Engine::Component {
  public:
    static constexpr const char* NAME_TEMPLATE = "Level Button {0}-{1}";

    std::vector<Engine::Ref<Engine::Image>> orderedDecorations;

    // Stores the three values and names the object after the level. The callback must be a
    // component (the menu), so a tap after it is gone does nothing.
    void Initialize(const LevelId& levelId, LevelState state, LevelButtonCallback* callback);
    const LevelId& GetLevelId() const { return levelId; }
    LevelState GetState() const { return state; }
    // A locked level does nothing; a completed or unlocked one starts or resumes; an
    // unlockable one is opened (its coin action has been paid by then).
    void LevelClicked();

  private:
    LevelId levelId;
    LevelState state = LevelState::LOCKED;
    Engine::Ref<Engine::Component> callbackOwner;
    LevelButtonCallback* callback = nullptr;
};

// Sets a new level button's colours, number and decorations for the level that is current.
class LevelButtonCustomizer : public Engine::Component {
  public:
    virtual void Customize(LevelButton& levelButton, const LevelId& currentLevelId) = 0;
};

}  // namespace Tolvik::Levels::Selector
