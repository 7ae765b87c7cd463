// The outcome of the daily puzzle: solved, what it paid, the days in a row, and the way on.
#pragma once

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Engine {
class Text;
}

namespace Game::UI::Daily {

// Its labels come from the scene assembly; the daily game fills them as the menu opens.
class DailyCompletedMenu : public Tolvik::UI::Core::Menu {
  public:
    using Callback = Tolvik::Data::Events::Callback;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> continueText;
    Engine::Ref<Engine::Text> earnedText;
    Engine::Ref<Engine::Text> streakText;
    // The continue button: the daily game leaves the puzzle.
    Callback continueClicked;

    void ContinueClicked();
    // The back key goes on as the continue button does.
    void BackButtonPressed() override { ContinueClicked(); }
};

}  // namespace Game::UI::Daily
