// The outcome of the daily puzzle: solved, what it paid, the days in a row, and the way on.
#pragma once

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Engine {
class GameObject;
}
namespace Tolvik::Assets::Texts::Components {
class LocalizedTemplateText;
}

namespace Game::UI::Daily {

// Its labels come from the scene assembly; the daily game fills them as the menu opens.
class DailyCompletedMenu : public Tolvik::UI::Core::Menu {
  public:
    using Callback = Tolvik::Data::Events::Callback;
    using TemplateText = Tolvik::Assets::Texts::Components::LocalizedTemplateText;

    // "+{0} coins" when the day paid, else the word that a new puzzle comes tomorrow.
    Engine::Ref<TemplateText> earnedText;
    Engine::Ref<Engine::GameObject> comeBackText;
    Engine::Ref<TemplateText> streakText;
    // The continue button: the daily game leaves the puzzle.
    Callback continueClicked;

    // Fills the labels before the menu opens.
    void Fill(int coinsEarned, int daysInARow);
    void ContinueClicked();
    // The back key goes on as the continue button does.
    void BackButtonPressed() override { ContinueClicked(); }
};

}  // namespace Game::UI::Daily
