// The daily puzzle in the game: making it off the main thread, playing it, its hint, its
// outcome, its heads-up display and the main menu's entry.
#include "app/DailyGame.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "app/GameScene.h"
#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "board/AssetFormatError.h"
#include "guidance/Pointers.h"
#include "localization/Language.h"
#include "localization/LocalizedTextAsset.h"
#include "localization/TextAssets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "play/LevelStarter.h"
#include "play/OutsideLevel.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/AssetText.h"
#include "ui/CoinInventory.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/Expenditure.h"
#include "ui/GameMenu.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/Menus.h"
#include "ui/MovesLeft.h"
#include "ui/OutOfMovesMenu.h"

namespace App {

using Engine::GameObject;
using Engine::Ref;

std::shared_ptr<const DailySetup> DailySetup::Load(const Engine::ResourceFolder& resources) {
    auto setup = std::make_shared<DailySetup>();
    setup->texts = std::make_shared<const Tolvik::Assets::Texts::Core::TextAssets>(
        Tolvik::Assets::Texts::Core::TextAssets::Load(resources));
    try {
        setup->configuration = Game::Persistence::DailyConfiguration::Load(resources);
    } catch (const std::runtime_error& e) {
        throw Game::Assets::AssetFormatError(e.what());
    }
    return setup;
}

// ---- the controller ----

void DailyGame::Awake() {
    RequireWired(levelStarter.IsAlive(), "DailyGame", "the LevelStarter");
    RequireWired(currentLevel.IsAlive(), "DailyGame", "the CurrentLevel");
    RequireWired(outsideLevel.IsAlive(), "DailyGame", "the OutsideLevel");
    RequireWired(undoManager.IsAlive(), "DailyGame", "the UndoManager");
    RequireWired(progress.IsAlive(), "DailyGame", "the Progress");
    RequireWired(pointers.IsAlive(), "DailyGame", "the Pointers");
    RequireWired(menus.IsAlive(), "DailyGame", "the Menus");
    RequireWired(gameMenu.IsAlive(), "DailyGame", "the GameMenu");
    RequireWired(completedMenu.IsAlive(), "DailyGame", "the DailyCompletedMenu");
    RequireWired(fx.IsAlive(), "DailyGame", "the GameFx");
    RequireWired(setup != nullptr, "DailyGame", "its DailySetup");
    RequireWired(hintPrice != nullptr, "DailyGame", "the coin hint's price");
    RequireWired(title != nullptr, "DailyGame", "its title");
    results = std::make_unique<Game::Persistence::DailyProgress>(
        Engine::Services::Current().dataFolder, setup->configuration);
    if (!metKinds) {
        metKinds = [progress = progress] { return Game::Persistence::DailyKinds(*progress); };
    }
}

void DailyGame::Update(float /*dt*/) {
    if (making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeMadePuzzle();
    }
}

void DailyGame::Begin(std::optional<Date> day) {
    const Date wanted = day ? *day : Game::Persistence::DailyProgress::Today();
    if (state == State::GENERATING && makingDate == wanted) {
        return;
    }
    date = wanted;
    // Only the day's own puzzle counts: an old day (--daily-date) is there to look at and play,
    // not to earn its coins again or mend a streak. Begun today, it counts after midnight too.
    counts = date == Game::Persistence::DailyProgress::Today();
    ClearBoard();
    WearTheGameMenu();
    menus->Transition(*gameMenu);
    if (puzzle && puzzle->date == date) {
        PlayPuzzle();
        return;
    }
    state = State::GENERATING;
    if (making.valid() && makingDate == date) {
        return;  // already under way, from a daily left before it was ready
    }
    if (making.valid()) {
        making.wait();  // another date's puzzle; rare, and under the generator's bound
        making = {};
    }
    const Game::Persistence::MetKinds met = metKinds();
    const Game::Solver::DailyRequest request{date, met.kinds, met.eggs};
    makingDate = date;
    // The generator keeps to its own state and the process's nothing: it may run on a worker.
    making = std::async(std::launch::async,
                        [request] { return Game::Solver::MakeDailyPuzzle(request); });
}

void DailyGame::WaitForPuzzle() {
    if (making.valid()) {
        making.wait();
        TakeMadePuzzle();
    }
}

void DailyGame::TakeMadePuzzle() {
    try {
        puzzle = making.get();
    } catch (const std::exception& e) {
        making = {};
        std::cerr << "burrow: the daily puzzle of " << makingDate.Iso()
                  << " could not be made: " << e.what() << "\n";
        if (state == State::GENERATING) {
            Leave();
        }
        return;
    }
    making = {};
    if (state == State::GENERATING && puzzle->date == date) {
        PlayPuzzle();
    }
}

void DailyGame::WearTheGameMenu() {
    Game::UI::Game::GameMenu::OutsideLevel outside;
    outside.title = title;
    outside.titleValues = {date.Iso()};
    outside.hintClicked = [self = Self<DailyGame>()] {
        if (!self) {
            return false;
        }
        const HintResult result = self->HintClicked();
        return result == HintResult::FREE || result == HintResult::FOR_COINS;
    };
    outside.backClicked = [self = Self<DailyGame>()] {
        if (self) {
            self->LeaveHome();
        }
    };
    gameMenu->PlayOutsideLevel(std::move(outside));
    // No hint on the cleared board while the puzzle is made.
    gameMenu->RefreshHintPanel(false, 0);
}

void DailyGame::ClearBoard() {
    outsideLevel->inPlay = false;
    levelStarter->CancelAnyOngoingMovement();
    levelStarter->ClearFromEditor();
    // Nothing on the cleared board can be undone or restarted.
    undoManager->Clear();
    gameMenu->SetUndoEnabled(false);
    gameMenu->SetRestartEnabled(false);
}

void DailyGame::PlayPuzzle() {
    Game::Levels::OutsideLevel& outside = *outsideLevel;
    outside.level = Game::Levels::Level{DailyLevelId(), puzzle->blueprint};
    outside.inPlay = true;
    outside.completed = [self = Self<DailyGame>()] {
        if (self) {
            self->Completed();
        }
    };
    outside.outcome = [self = Self<DailyGame>()] {
        if (self) {
            self->Outcome();
        }
    };
    state = State::PLAYING;
    coinsPaid = 0;
    currentLevel->ChangeTo(DailyLevelId());
    levelStarter->SetBackgroundForCurrentLevel();
    levelStarter->StartCurrentLevel(true, false);
    menus->Transition(*gameMenu);
}

void DailyGame::Completed() {
    state = State::COMPLETED;
    coinsPaid = counts ? results->RecordCompletion(date, *progress) : 0;
}

void DailyGame::Outcome() {
    completedMenu->Fill(coinsPaid, Streak());
    // The coins paid count up on the counter.
    if (auto* spending = expenditure.Get(); spending != nullptr && spending->coinInventory) {
        spending->coinInventory->AnimateIfCoinsChanged();
    }
    menus->Transition(*completedMenu);
}

void DailyGame::Leave() {
    LeaveThen(left);
}

void DailyGame::LeaveHome() {
    LeaveThen(leftHome ? leftHome : left);
}

void DailyGame::LeaveThen(const Callback& then) {
    const bool wasActive = state != State::IDLE;
    state = State::IDLE;
    outsideLevel->inPlay = false;
    gameMenu->EndOutsideLevel();
    if (wasActive) {
        currentLevel->ChangeTo(progress->GetCurrentLevel());
        levelStarter->SetBackgroundForCurrentLevel();
        levelStarter->StartCurrentLevel(true, false);
    }
    // One transition only: to where `then` goes, or back to the board.
    if (then) {
        then();
    } else if (wasActive) {
        menus->Transition(*gameMenu);
    }
}

bool DailyGame::OffersHint() const {
    return state == State::PLAYING && pointers->ShouldOfferHint();
}

bool DailyGame::HasFreeHint() const {
    return counts && results->HasFreeHint(date);
}

DailyGame::HintResult DailyGame::HintClicked() {
    if (!OffersHint()) {
        return HintResult::NOT_OFFERED;
    }
    HintResult result = HintResult::FREE;
    if (HasFreeHint()) {
        results->UseFreeHint(date);
        fx->Play(fx->hint);
    } else if (progress->GetCoins() >= HintPrice()) {
        // As the packs' coin hint is bought: its sound, the counter counting down.
        fx->Play(fx->coinSpend);
        progress->SubtractCoins(HintPrice());
        if (auto* spending = expenditure.Get(); spending != nullptr && spending->coinInventory) {
            spending->coinInventory->AnimateIfCoinsChanged();
        }
        result = HintResult::FOR_COINS;
    } else {
        fx->Play(fx->refused);
        if (hintRefused) {
            hintRefused();
        }
        return HintResult::NOT_ENOUGH_COINS;
    }
    pointers->AddHint();
    return result;
}

int DailyGame::Streak() const {
    return results->Streak(Game::Persistence::DailyProgress::Today());
}

bool DailyGame::IsSolvedToday() const {
    return results->IsSolved(Game::Persistence::DailyProgress::Today());
}

// ---- the heads-up display over the in-game menu ----

namespace {

void Shown(GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

// What the daily adds to the in-game menu while it is on the board: the reward (or that it is
// solved), "Loading…" while it is made, under the hint button its price or that today's first
// hint is free, the word that the coins fell short, and once a run the word that the results
// file was unreadable. The in-game menu itself shows the title, the moves left and the hint.
class DailyHud : public Engine::Component {
  public:
    Ref<DailyGame> game;
    Ref<Game::UI::Game::GameMenu> gameMenu;
    Ref<GameObject> content;
    Ref<GameObject> loading;
    Ref<GameObject> reward;
    Ref<GameObject> solved;
    Ref<GameObject> freeHint;
    Ref<GameObject> hintPrice;
    Ref<GameObject> notEnoughCoins;
    Ref<GameObject> kept;
    // The in-game menu's moves left, which has no budget to show while the puzzle is made.
    Ref<GameObject> gameMoves;
    // How long "Not enough coins" stays after a hint the coins did not cover.
    float noticeSeconds = 2.0f;
    // How long the word that the daily results were unreadable stays, once a run.
    float keptSeconds = 8.0f;

    void HintRefused() { noticeLeft = noticeSeconds; }

    void Update(float dt) override {
        if (!game || !content) {
            return;
        }
        const DailyGame& daily = *game;
        const bool active = daily.IsActive();
        Shown(content.Get(), active);
        if (!active) {
            Shown(gameMoves.Get(), true);
            return;
        }
        const bool generating = daily.GetState() == DailyGame::State::GENERATING;
        Shown(loading.Get(), generating);
        Shown(gameMoves.Get(), !generating);
        // An old day's puzzle promises nothing.
        const bool solvedToday = daily.Results().IsSolved(daily.GetDate());
        Shown(reward.Get(), daily.CountsToday() && !solvedToday);
        Shown(solved.Get(), daily.CountsToday() && solvedToday);
        // Under the in-game menu's hint button, while it is offered.
        const bool hint = gameMenu && gameMenu->IsHintOffered() && daily.OffersHint();
        Shown(freeHint.Get(), hint && daily.HasFreeHint());
        Shown(hintPrice.Get(), hint && !daily.HasFreeHint());
        noticeLeft = std::max(0.0f, noticeLeft - dt);
        Shown(notEnoughCoins.Get(), noticeLeft > 0.0f);
        if (!keptShown && daily.Results().KeptUnreadableFile()) {
            keptShown = true;
            keptLeft = keptSeconds;
        }
        keptLeft = std::max(0.0f, keptLeft - dt);
        Shown(kept.Get(), keptLeft > 0.0f);
    }

  private:
    float noticeLeft = 0.0f;
    bool keptShown = false;
    float keptLeft = 0.0f;
};

// The main menu's entry: the days in a row under the button, kept up to date from the text
// records (the button's own label is an AssetText).
class DailyEntry : public Engine::Component {
  public:
    using TextAsset = std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset>;

    Ref<DailyGame> game;
    Ref<Tolvik::Assets::Texts::Components::LocalizedTemplateText> streakLabel;
    // "Days in a row: {0}", and the same after "Solved today!".
    TextAsset streak;
    TextAsset solvedAndStreak;

    void Update(float /*dt*/) override {
        if (!game || !streakLabel) {
            return;
        }
        const TextAsset& wanted = game->IsSolvedToday() ? solvedAndStreak : streak;
        const int days = game->Streak();
        if (wanted != streakLabel->localizedTemplate || days != shownDays) {
            streakLabel->localizedTemplate = wanted;
            streakLabel->Populate({days});
            shownDays = days;
        }
    }

  private:
    int shownDays = -1;
};

namespace {

// A pill of a dark plate with a label of the records on it.
GameObject& Pill(GameObject& parent, const std::string& name, Layouts::MenuContext& context,
                 const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position,
                 const glm::vec2& pivot) {
    GameObject& pill = Ui::Placed(parent, name, anchor, size, position, pivot);
    Ui::Panel(pill, context.style.Color("panelDark"), size.y * 0.5f).color.a = 0.85f;
    return pill;
}

void Hud(GameObject& gameMenuObject, DailyGame& game, Layouts::MenuContext& context) {
    const UiStyle& style = context.style;
    GameScene& parts = context.parts;
    GameObject& root = Ui::Stretched(gameMenuObject, "Daily HUD");
    auto* hud = root.AddComponent<DailyHud>();
    hud->game = &game;
    hud->gameMenu = parts.gameMenu;
    if (parts.movesLeft) {
        hud->gameMoves = parts.movesLeft->gameObject()->Parent();
    }
    GameObject& content = Ui::Stretched(root, "Content");
    hud->content = &content;
    game.hintRefused = [hud = Ref<DailyHud>(hud)] {
        if (hud) {
            hud->HintRefused();
        }
    };

    // The reward under the title: below the moves left on a tall screen, straight under the
    // title on a wide one, where the moves left stand at the left.
    const glm::vec2 lineSize{620.0f, 64.0f};
    for (const bool isSolved : {false, true}) {
        GameObject& line = Pill(content, isSolved ? "Solved" : "Reward", context, {0.5f, 1.0f},
                                lineSize, {0.0f, -310.0f}, {0.5f, 1.0f});
        Layouts::InLandscape(line, {0.5f, 1.0f}, {0.0f, -136.0f});
        GameObject& text = Ui::Stretched(line, "Text", {24.0f, 4.0f, 24.0f, 4.0f});
        if (isSolved) {
            Layouts::LocalizedLabel(text, context, "daily.completedToday", style.captionSize,
                                    style.smallSize, style.Color("coin"));
            hud->solved = &line;
        } else {
            Layouts::TemplateLabel(text, context, "daily.reward", style.captionSize,
                                   style.smallSize, style.Color("coin"));
            text.GetComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>()->Populate(
                {game.setup->configuration.earnings->value});
            hud->reward = &line;
        }
    }

    // Once a run, when daily.json could not be read and was kept aside.
    GameObject& kept = Ui::Responsive(content, "Unreadable Results", {0.05f, 0.62f}, {0.95f, 0.76f},
                                      {0.30f, 0.62f}, {0.70f, 0.8f});
    hud->kept = &kept;
    Ui::Panel(kept, style.Color("panel"), style.panelRadius);
    Layouts::LocalizedLabel(Ui::Stretched(kept, "Text", glm::vec4(24.0f)), context,
                            "daily.unreadableResults", style.captionSize, style.smallSize,
                            style.Color("text"));

    GameObject& loading = Ui::Placed(content, "Loading", {0.5f, 0.5f}, {900.0f, 120.0f});
    hud->loading = &loading;
    Layouts::LocalizedLabel(loading, context, "common.loading", style.titleSize, style.bodySize,
                            style.Color("textOnDark"));

    // Above the in-game menu's hint button (150 units, 40 from the corner): its price, or that
    // today's first hint is free; the coins' answer above that.
    constexpr float HINT_TOP = 40.0f + 150.0f + 14.0f;
    const glm::vec2 captionSize{480.0f, 84.0f};
    GameObject& free = Pill(content, "Free Hint", context, {1.0f, 0.0f}, captionSize,
                            {-28.0f, HINT_TOP}, {1.0f, 0.0f});
    Layouts::LocalizedLabel(Ui::Stretched(free, "Text", {20.0f, 4.0f, 20.0f, 4.0f}), context,
                            "daily.freeHint", style.captionSize, style.smallSize,
                            style.Color("coin"));
    hud->freeHint = &free;
    GameObject& price = Pill(content, "Hint Price", context, {1.0f, 0.0f}, {200.0f, 60.0f},
                             {-15.0f, HINT_TOP}, {1.0f, 0.0f});
    Layouts::CoinAmount(Ui::Stretched(price, "Amount"), context, game.hintPrice, style.captionSize,
                        style.Color("coin"));
    hud->hintPrice = &price;
    GameObject& notice = Pill(content, "Not Enough Coins", context, {1.0f, 0.0f}, captionSize,
                              {-28.0f, HINT_TOP + 98.0f}, {1.0f, 0.0f});
    Layouts::LocalizedLabel(Ui::Stretched(notice, "Text", {20.0f, 4.0f, 20.0f, 4.0f}), context,
                            "common.notEnoughCoins", style.captionSize, style.smallSize,
                            style.Color("danger"));
    hud->notEnoughCoins = &notice;
}

// The title the in-game menu wears during the daily: the daily's name over the date, two short
// lines that keep clear of the coin counter on a narrow screen.
std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> TitleWithDate(
    const Tolvik::Assets::Texts::Core::LocalizedTextAsset& name) {
    auto title = std::make_shared<Tolvik::Assets::Texts::Core::LocalizedTextAsset>();
    title->name = name.name + " {0}";
    for (std::size_t i = 0; i < Tolvik::Utilities::Core::Language::COUNT; ++i) {
        title->Field(i) = name.Field(i) + "\n{0}";
    }
    return title;
}

void CompletedMenu(GameObject& canvas, DailyGame& game, Layouts::MenuContext& context) {
    const UiStyle& style = context.style;
    GameObject& root = Ui::MenuRoot(canvas, "Daily Completed Menu");
    auto* menu = root.AddComponent<Game::UI::Daily::DailyCompletedMenu>();
    Layouts::OverTheGameMenu(context, *menu);
    GameObject& card = Layouts::OutcomeCard(root, context, 640.0f);
    Layouts::CardTitle(card, context, "daily.completedToday");
    Layouts::LocalizedLabel(
        Ui::Placed(card, "Name", {0.5f, 1.0f}, {800.0f, 60.0f}, {0.0f, -150.0f}), context,
        "daily.title", style.bodySize, style.captionSize, style.Color("textMuted"));
    GameObject& earned = Ui::Placed(card, "Earned", {0.5f, 1.0f}, {800.0f, 90.0f}, {0.0f, -230.0f});
    Layouts::TemplateLabel(earned, context, "levelCompleted.earned", style.headingSize,
                           style.captionSize, style.Color("primary"));
    menu->earnedText =
        earned.GetComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>();
    GameObject& comeBack =
        Ui::Placed(card, "Come Back", {0.5f, 1.0f}, {800.0f, 90.0f}, {0.0f, -230.0f});
    Layouts::LocalizedLabel(comeBack, context, "daily.comeBack", style.headingSize,
                            style.captionSize, style.Color("primary"));
    comeBack.SetActive(false);
    menu->comeBackText = &comeBack;
    GameObject& streak = Ui::Placed(card, "Streak", {0.5f, 1.0f}, {800.0f, 80.0f}, {0.0f, -330.0f});
    Layouts::TemplateLabel(streak, context, "daily.streak", style.headingSize, style.captionSize,
                           style.Color("secondary"));
    menu->streakText =
        streak.GetComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>();
    Engine::Button& go =
        Layouts::CardButton(card, "Continue", context, "main.resume", Layouts::Slot::WIDE, 50.0f);
    go.onClick.Add([menu = Ref<Game::UI::Daily::DailyCompletedMenu>(menu)] {
        if (menu) {
            menu->ContinueClicked();
        }
    });
    menu->optionalBackButton = &go;
    context.Keys(*menu, go, {Engine::KeyCode::N, Engine::KeyCode::RETURN});
    menu->continueClicked = [game = Ref<DailyGame>(&game)] {
        if (game) {
            game->Leave();
        }
    };
    game.completedMenu = menu;
}

}  // namespace

void AddDailyGame(Engine::Scene& scene, const std::shared_ptr<const DailySetup>& setup,
                  Layouts::MenuContext& context) {
    GameScene& parts = context.parts;
    auto* outside = parts.levelObject->AddComponent<Game::Levels::OutsideLevel>();
    auto* game = scene.CreateObject("Daily Game")->AddComponent<DailyGame>();
    game->setup = setup ? setup : std::make_shared<const DailySetup>();
    game->hintPrice = context.setup.economy.coinHintPrice;
    game->title = TitleWithDate(*context.Text("daily.title"));
    game->levelStarter = parts.levelStarter;
    game->currentLevel = parts.currentLevel;
    game->outsideLevel = outside;
    game->undoManager = parts.undoManager;
    game->progress = parts.progress;
    game->pointers = parts.pointers;
    game->menus = parts.menus;
    game->gameMenu = parts.gameMenu;
    game->fx = parts.fx;
    game->expenditure = parts.expenditure;
    parts.dailyGame = game;
    // A move bought on a budget that is the optimum would make the day's puzzle another one.
    // (The menus list themselves when they wake; until then they are found on the canvas.)
    if (auto* outOfMoves =
            parts.menus->gameObject()->GetComponentInChildren<Game::UI::OutOfMoves::OutOfMovesMenu>(
                true)) {
        outOfMoves->extraMoveOffered = [game = Ref<DailyGame>(game)] {
            return !game || !game->IsActive();
        };
    }
    Hud(*parts.gameMenu->gameObject(), *game, context);
    CompletedMenu(*parts.menus->gameObject(), *game, context);
}

namespace {

void BuildDailyEntry(GameObject& entry, const UiStyle& style, DailyGame& dailyGame,
                     const glm::vec2& anchor, const glm::vec2& position) {
    namespace Texts = Tolvik::Assets::Texts;
    Engine::RectTransform& rect = Ui::Rect(entry);
    rect.Pin(anchor, {420.0f, 210.0f}, position);
    rect.pivot = anchor;
    Engine::Button& button = Ui::TextButton(entry, "Daily Button", style, "", {0.5f, 1.0f},
                                            {420.0f, 140.0f}, {0.0f, 0.0f}, "secondary");
    button.onClick.Add([game = Ref<DailyGame>(&dailyGame)] {
        if (game) {
            game->Begin();
        }
    });
    GameObject& streak = Ui::Placed(entry, "Streak", {0.5f, 0.0f}, {420.0f, 60.0f});
    Ui::FittedLabel(streak, style, "", style.captionSize, style.smallSize,
                    style.Color("textOnDark"));
    // A scene built without the records shows no words.
    const auto& texts = dailyGame.setup->texts;
    if (!texts) {
        return;
    }
    button.gameObject()
        ->GetComponentInChildren<Engine::Text>()
        ->gameObject()
        ->AddComponent<Texts::Components::AssetText>()
        ->asset = texts->Get("daily.button");
    auto* component = entry.AddComponent<DailyEntry>();
    component->game = &dailyGame;
    component->streak = texts->Get("daily.streak");
    auto solvedAndStreak = std::make_shared<Texts::Core::LocalizedTextAsset>();
    solvedAndStreak->name = "daily.completedToday+daily.streak";
    const auto solved = texts->Get("daily.completedToday");
    for (std::size_t i = 0; i < Tolvik::Utilities::Core::Language::COUNT; ++i) {
        solvedAndStreak->Field(i) = solved->Field(i) + "  " + component->streak->Field(i);
    }
    component->solvedAndStreak = solvedAndStreak;
    component->streakLabel = streak.AddComponent<Texts::Components::LocalizedTemplateText>();
    component->streakLabel->localizedTemplate = component->streak;
}

}  // namespace

GameObject& AddDailyEntry(GameObject& parent, const UiStyle& style, DailyGame& dailyGame,
                          const glm::vec2& anchor, const glm::vec2& position) {
    // Built as a template: its text components wake once their records are in place, also
    // when the entry joins a live scene.
    const Engine::Template entry("Daily Entry", [&](GameObject& root) {
        BuildDailyEntry(root, style, dailyGame, anchor, position);
    });
    return *parent.GetScene().Instantiate(entry, &parent);
}

}  // namespace App
