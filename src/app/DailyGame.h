// The daily puzzle in the game: made from the date off the main thread, played as a level
// outside the packs with its optimal length as the move budget, its own free hint once a day,
// and its completion recorded in the daily results (coins once per date, the streak).
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "board/LevelId.h"
#include "foundation/CalendarDate.h"
#include "foundation/Callback.h"
#include "localization/IntegerAsset.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "progress/DailyKinds.h"
#include "progress/DailyProgress.h"
#include "solver/DailyPuzzle.h"

namespace Engine {
class Button;
class GameObject;
class ResourceFolder;
class Scene;
class Text;
}  // namespace Engine
namespace Game::Audio {
class GameFx;
}
namespace Game::Coins {
class Expenditure;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Levels {
class CurrentLevel;
class LevelStarter;
class OutsideLevel;
}  // namespace Game::Levels
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Daily {
class DailyCompletedMenu;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::Undos::Core {
class UndoManager;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
class TextAssets;
}  // namespace Tolvik::Assets::Texts::Core
namespace Tolvik::UI::Core {
class Menus;
}

namespace App {

struct GameScene;
struct UiStyle;

// The records the daily game reads: its texts and its earnings. The coin hint's price is the
// economy's.
struct DailySetup {
    // None: the main menu's entry shows no words, as a scene built for tests has it.
    std::shared_ptr<const Tolvik::Assets::Texts::Core::TextAssets> texts;
    Game::Persistence::DailyConfiguration configuration;

    // Throws AssetFormatError naming the record for a bad one; a missing record keeps the
    // defaults.
    static std::shared_ptr<const DailySetup> Load(const Engine::ResourceFolder& resources);
};

// On its own object in the game scene; AddDailyGame builds and wires it.
class DailyGame : public Engine::Component {
  public:
    using Date = Tolvik::Dates::CalendarDate;
    using LevelId = Tolvik::Levels::Core::LevelId;
    using Callback = Tolvik::Data::Events::Callback;

    enum class State { IDLE = 0, GENERATING = 1, PLAYING = 2, COMPLETED = 3 };
    enum class HintResult { FREE = 0, FOR_COINS = 1, NOT_ENOUGH_COINS = 2, NOT_OFFERED = 3 };

    // The daily is played as the one level of a pack 0 that no record knows.
    static LevelId DailyLevelId() { return LevelId(0, 1); }

    Engine::Ref<Game::Levels::LevelStarter> levelStarter;
    Engine::Ref<Game::Levels::CurrentLevel> currentLevel;
    Engine::Ref<Game::Levels::OutsideLevel> outsideLevel;
    Engine::Ref<Game::Undos::Core::UndoManager> undoManager;
    Engine::Ref<Game::Persistence::Progress> progress;
    Engine::Ref<Game::Guidance::Pointers> pointers;
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    Engine::Ref<Game::UI::Game::GameMenu> gameMenu;
    Engine::Ref<Game::UI::Daily::DailyCompletedMenu> completedMenu;
    Engine::Ref<Game::Audio::GameFx> fx;
    // What a bought hint spends through: the coin counter counts down.
    Engine::Ref<Game::Coins::Expenditure> expenditure;
    std::shared_ptr<const DailySetup> setup;
    // The coin hint's price, the economy's.
    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> hintPrice;
    // The in-game menu's title while the daily is on, "{0}" the date.
    std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> title;
    // The player's kinds; the kinds of the packs met, read from the level files, by default.
    std::function<Game::Persistence::MetKinds()> metKinds;
    // After the player has left the daily (its board gone, the packs' level back in play):
    // where the game goes next, the main menu, say, with a transition of its own. Unset: back
    // to the in-game menu on the packs' level.
    Callback left;
    // The same after the home button or the back key, which lead home; unset: `left`.
    Callback leftHome;
    // After a hint the coins did not cover.
    Callback hintRefused;

    // Reads the daily results from the data folder.
    void Awake() override;
    // Takes the puzzle when the worker has made it.
    void Update(float dt) override;

    // Starts the date's puzzle (today in UTC by default). The board clears, and the puzzle's
    // board shows once it is made; a date made already this run starts at once.
    void Begin(std::optional<Date> date = std::nullopt);
    // Blocks until the puzzle being made is ready and starts it; for counted runs and tests.
    void WaitForPuzzle();
    // Back to the level of the packs, then `left`.
    void Leave();
    // Back to the level of the packs, then `leftHome`.
    void LeaveHome();
    // The in-game menu's hint button while the daily is on: today's free hint first, then the
    // coin hint's price.
    HintResult HintClicked();

    State GetState() const { return state; }
    bool IsActive() const { return state != State::IDLE; }
    const Date& GetDate() const { return date; }
    const Game::Solver::DailyPuzzle* Puzzle() const { return puzzle ? &*puzzle : nullptr; }
    // Whether the puzzle on is today's, which alone records its day, pays and has a free hint.
    bool CountsToday() const { return counts; }
    // Whether the hint button is to be shown now.
    bool OffersHint() const;
    bool HasFreeHint() const;
    int HintPrice() const { return hintPrice->value; }
    // The coins the last completion paid: the earnings the first time a date is solved, else 0.
    int CoinsPaid() const { return coinsPaid; }
    int Streak() const;
    bool IsSolvedToday() const;
    Game::Persistence::DailyProgress& Results() { return *results; }
    const Game::Persistence::DailyProgress& Results() const { return *results; }

  private:
    // The in-game menu shows the daily's title and takes its hint and way back.
    void WearTheGameMenu();
    void ClearBoard();
    void TakeMadePuzzle();
    void PlayPuzzle();
    void Completed();
    void Outcome();
    void LeaveThen(const Callback& then);

    std::unique_ptr<Game::Persistence::DailyProgress> results;
    std::future<Game::Solver::DailyPuzzle> making;
    Date makingDate;
    std::optional<Game::Solver::DailyPuzzle> puzzle;
    Date date;
    State state = State::IDLE;
    bool counts = false;
    int coinsPaid = 0;
};

namespace Layouts {
class MenuContext;
}

// Builds the daily game into the game scene: its controller, the outside level on the level
// object, its heads-up display over the in-game menu and its outcome menu on the canvas, with
// their keys. Called by the scene assembly once the level controllers exist, before Awake.
void AddDailyGame(Engine::Scene& scene, const std::shared_ptr<const DailySetup>& setup,
                  Layouts::MenuContext& context);

// The main menu's entry: a "Daily" button with the days in a row beneath it, placed on
// `parent` at `anchor` (a point of the parent, which is also the entry's pivot) and `position`;
// its click starts today's puzzle. Answers the entry's object.
Engine::GameObject& AddDailyEntry(Engine::GameObject& parent, const UiStyle& style,
                                  DailyGame& dailyGame, const glm::vec2& anchor,
                                  const glm::vec2& position = glm::vec2(0.0f));

}  // namespace App
