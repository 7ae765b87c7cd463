// The daily puzzle in the game: making it off the main thread, playing it, its hint, its
// outcome, its heads-up display and the main menu's entry.
#include "app/DailyGame.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "app/MenuContext.h"
#include "app/Sprites.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "board/AssetFormatError.h"
#include "guidance/Pointers.h"
#include "localization/CompositeFormat.h"
#include "localization/LanguageCache.h"
#include "localization/LocalizedTextAsset.h"
#include "localization/TextAssets.h"
#include "platform/BoundedJson.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "play/LevelStarter.h"
#include "play/OutsideLevel.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace App {

using Engine::GameObject;
using Engine::Ref;
using Tolvik::Assets::Texts::Core::LanguageCache;

std::shared_ptr<const DailySetup> DailySetup::Load(const Engine::ResourceFolder& resources) {
    auto setup = std::make_shared<DailySetup>();
    setup->texts = std::make_shared<const Tolvik::Assets::Texts::Core::TextAssets>(
        Tolvik::Assets::Texts::Core::TextAssets::Load(resources));
    try {
        setup->configuration = Game::Persistence::DailyConfiguration::Load(resources);
    } catch (const std::runtime_error& e) {
        throw Game::Assets::AssetFormatError(e.what());
    }
    if (const auto text = resources.ReadText(ECONOMY_RECORD)) {
        nlohmann::json json;
        try {
            json = Engine::ParseBoundedJson(*text);
        } catch (const std::exception& e) {
            throw Game::Assets::AssetFormatError(std::string(ECONOMY_RECORD) + ": " + e.what());
        }
        const auto price = json.is_object() ? json.find("coinHintPriceCoins") : json.end();
        if (json.is_object() && price != json.end()) {
            if (!price->is_number_integer() || price->get<long long>() < 0 ||
                price->get<long long>() > 1000000) {
                throw Game::Assets::AssetFormatError(
                    std::string(ECONOMY_RECORD) +
                    ": coinHintPriceCoins: a whole number of coins from 0 to 1000000");
            }
            setup->hintPrice->value = price->get<int>();
        }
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
    Game::UI::Daily::DailyCompletedMenu& menu = *completedMenu;
    if (setup->texts) {
        const auto& language = LanguageCache::GetLanguage();
        // In the language of the moment, which the player may have changed since the start.
        for (auto [label, key] : {std::pair{menu.titleText.Get(), "daily.completedToday"},
                                  std::pair{menu.nameText.Get(), "daily.title"},
                                  std::pair{menu.continueText.Get(), "main.resume"}}) {
            if (label != nullptr) {
                label->text = setup->texts->Get(key)->Get(language);
            }
        }
        if (auto* earned = menu.earnedText.Get()) {
            earned->text =
                coinsPaid > 0
                    ? setup->texts->Get("levelCompleted.earned")->Populated(language, {coinsPaid})
                    : setup->texts->Get("daily.comeBack")->Get(language);
        }
        if (auto* streak = menu.streakText.Get()) {
            streak->text = setup->texts->Get("daily.streak")->Populated(language, {Streak()});
        }
    }
    menus->Transition(menu);
}

void DailyGame::Leave() {
    const bool wasActive = state != State::IDLE;
    state = State::IDLE;
    outsideLevel->inPlay = false;
    if (wasActive) {
        currentLevel->ChangeTo(progress->GetCurrentLevel());
        levelStarter->SetBackgroundForCurrentLevel();
        levelStarter->StartCurrentLevel(true, false);
    }
    // One transition only: to where `left` goes, or back to the board.
    if (left) {
        left();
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
    } else if (progress->GetCoins() >= HintPrice()) {
        progress->SubtractCoins(HintPrice());
        result = HintResult::FOR_COINS;
    } else {
        return HintResult::NOT_ENOUGH_COINS;
    }
    pointers->AddHint();
    fx->Play(fx->hint);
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

std::string TextOf(const DailySetup& setup, const std::string& key) {
    return setup.texts ? setup.texts->Get(key)->Get(LanguageCache::GetLanguage()) : std::string();
}

std::string TextOf(const DailySetup& setup, const std::string& key,
                   const std::vector<Tolvik::Assets::Texts::Core::FormatArgument>& values) {
    return setup.texts ? setup.texts->Get(key)->Populated(LanguageCache::GetLanguage(), values)
                       : std::string();
}

void SetText(Engine::Text* label, const std::string& text) {
    if (label != nullptr && label->text != text) {
        label->text = text;
    }
}

void Shown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    }
}

}  // namespace

// What the player reads while the daily is on the board: its name and date, the reward or
// that it is solved, the moves left, "Loading…" while it is made, and the hint button with
// its price. Hidden while no daily is on.
class DailyHud : public Engine::Component {
  public:
    Ref<DailyGame> game;
    Ref<Game::UI::Game::GameMenu> gameMenu;
    Ref<GameObject> root;
    Ref<GameObject> loading;
    Ref<GameObject> movesGroup;
    Ref<GameObject> hintGroup;
    Ref<Engine::Text> title;
    Ref<Engine::Text> subtitle;
    Ref<Engine::Text> movesLabel;
    Ref<Engine::Text> movesNumber;
    Ref<Engine::Text> loadingText;
    Ref<Engine::Text> hintLabel;
    Ref<Engine::Text> hintPrice;
    Ref<Engine::Text> notice;
    Ref<Engine::Text> backLabel;
    Ref<GameObject> keptGroup;
    Ref<Engine::Text> keptText;
    // How long "Not enough coins" stays after a hint the coins did not cover.
    float noticeSeconds = 2.0f;
    // How long the word that the daily results were unreadable stays, once a run.
    float keptSeconds = 8.0f;

    void HintClicked() {
        if (game && game->HintClicked() == DailyGame::HintResult::NOT_ENOUGH_COINS) {
            noticeLeft = noticeSeconds;
        }
    }

    void Update(float dt) override {
        if (!game) {
            return;
        }
        // H is the hint key of the desktop game.
        if (GetInput().GetKeyDown(Engine::KeyCode::H)) {
            HintClicked();
        }
        const DailyGame& daily = *game;
        Shown(root.Get(), daily.IsActive());
        if (!daily.IsActive()) {
            return;
        }
        const DailySetup& setup = *daily.setup;
        const bool generating = daily.GetState() == DailyGame::State::GENERATING;
        Shown(loading.Get(), generating);
        Shown(movesGroup.Get(), !generating);
        Shown(hintGroup.Get(), daily.OffersHint());
        noticeLeft = std::max(0.0f, noticeLeft - dt);
        if (!keptShown && daily.Results().KeptUnreadableFile()) {
            keptShown = true;
            keptLeft = keptSeconds;
        }
        keptLeft = std::max(0.0f, keptLeft - dt);
        Shown(keptGroup.Get(), keptLeft > 0.0f);

        SetText(title.Get(), TextOf(setup, "daily.title") + "  " + daily.GetDate().Iso());
        // An old day's puzzle promises nothing.
        SetText(subtitle.Get(),
                !daily.CountsToday() ? std::string()
                : daily.Results().IsSolved(daily.GetDate())
                    ? TextOf(setup, "daily.completedToday")
                    : TextOf(setup, "daily.reward", {setup.configuration.earnings->value}));
        SetText(movesLabel.Get(), TextOf(setup, "game.movesLeft"));
        SetText(movesNumber.Get(), gameMenu ? std::to_string(gameMenu->GetMovesLeft()) : "");
        SetText(loadingText.Get(), TextOf(setup, "common.loading"));
        SetText(hintLabel.Get(), TextOf(setup, "game.hint"));
        SetText(hintPrice.Get(), daily.HasFreeHint()
                                     ? TextOf(setup, "daily.freeHint")
                                     : TextOf(setup, "common.coinAmount", {daily.HintPrice()}));
        SetText(notice.Get(), noticeLeft > 0.0f ? TextOf(setup, "common.notEnoughCoins") : "");
        SetText(backLabel.Get(), TextOf(setup, "common.back"));
        SetText(keptText.Get(), keptLeft > 0.0f ? TextOf(setup, "daily.unreadableResults") : "");
    }

  private:
    float noticeLeft = 0.0f;
    bool keptShown = false;
    float keptLeft = 0.0f;
};

// The main menu's entry: the days in a row under the button, kept up to date.
class DailyEntry : public Engine::Component {
  public:
    Ref<DailyGame> game;
    Ref<Engine::Text> buttonLabel;
    Ref<Engine::Text> streakLabel;

    void Update(float /*dt*/) override {
        if (!game) {
            return;
        }
        const DailySetup& setup = *game->setup;
        SetText(buttonLabel.Get(), TextOf(setup, "daily.button"));
        SetText(streakLabel.Get(), game->IsSolvedToday()
                                       ? TextOf(setup, "daily.completedToday") + "  " +
                                             TextOf(setup, "daily.streak", {game->Streak()})
                                       : TextOf(setup, "daily.streak", {game->Streak()}));
    }
};

namespace {

// A button that fills a region of its parent, its label fitted to it.
Engine::Button& RegionButton(GameObject& parent, const std::string& name, const UiStyle& style,
                             const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                             const std::string& fill, Ref<Engine::Text>& label) {
    GameObject& object = Ui::Region(parent, name, anchorMin, anchorMax, glm::vec4(14.0f));
    Engine::Image& face = Ui::Panel(object, style.Color(fill), style.buttonRadius);
    label = &Ui::FittedLabel(Ui::Stretched(object, "Label", {16.0f, 8.0f, 16.0f, 8.0f}), style, "",
                             style.bodySize, style.smallSize, style.Color("textOnDark"));
    auto* button = object.AddComponent<Engine::Button>();
    button->targetGraphic = &face;
    Ui::Tint(*button, style);
    return *button;
}

void Hud(GameObject& gameMenuObject, const UiStyle& style, DailyGame& game, GameScene& parts) {
    GameObject& root = Ui::Stretched(gameMenuObject, "Daily HUD");
    auto* hud = root.AddComponent<DailyHud>();
    hud->game = &game;
    hud->gameMenu = parts.gameMenu;
    hud->root = &root;

    // Name and date, the reward, the moves left and the way back, on a panel the grass cannot
    // drown: across the top of a tall screen, in the left column of a wide one.
    GameObject& top = Ui::Responsive(root, "Top", {0.03f, 0.83f}, {0.97f, 0.985f}, {0.015f, 0.62f},
                                     {0.29f, 0.97f});
    Ui::Panel(top, style.Color("panelDark"), style.panelRadius).color.a = 0.82f;
    hud->title = &Ui::FittedLabel(
        Ui::Region(top, "Title", {0.0f, 0.68f}, {1.0f, 1.0f}, {20.0f, 10.0f, 20.0f, 0.0f}), style,
        "", style.headingSize, style.captionSize, style.Color("textOnDark"));
    hud->subtitle = &Ui::FittedLabel(
        Ui::Region(top, "Reward", {0.0f, 0.5f}, {1.0f, 0.68f}, {20.0f, 0.0f, 20.0f, 0.0f}), style,
        "", style.captionSize, style.smallSize, style.Color("coin"));
    GameObject& moves = Ui::Region(top, "Moves", {0.36f, 0.0f}, {1.0f, 0.5f});
    hud->movesGroup = &moves;
    hud->movesLabel = &Ui::FittedLabel(
        Ui::Region(moves, "Label", {0.0f, 0.0f}, {0.68f, 1.0f}, {10.0f, 0.0f, 10.0f, 0.0f}), style,
        "", style.bodySize, style.smallSize, style.Color("textOnDark"),
        Engine::TextAnchor::MIDDLE_RIGHT);
    hud->movesNumber = &Ui::FittedLabel(Ui::Region(moves, "Number", {0.68f, 0.0f}, {1.0f, 1.0f}),
                                        style, "", style.titleSize + 24, style.bodySize,
                                        style.Color("primary"), Engine::TextAnchor::MIDDLE_LEFT);
    // Back to the packs' level (the main menu wires its own way on through `left`).
    Engine::Button& back =
        RegionButton(top, "Back", style, {0.0f, 0.0f}, {0.36f, 0.5f}, "secondary", hud->backLabel);
    back.onClick.Add([game = Ref<DailyGame>(&game)] {
        if (game) {
            game->Leave();
        }
    });

    // Once a run, when daily.json could not be read and was kept aside.
    GameObject& kept = Ui::Responsive(root, "Unreadable Results", {0.05f, 0.66f}, {0.95f, 0.81f},
                                      {0.015f, 0.3f}, {0.29f, 0.6f});
    hud->keptGroup = &kept;
    Ui::Panel(kept, style.Color("panel"), style.panelRadius);
    hud->keptText = &Ui::FittedLabel(Ui::Stretched(kept, "Text", glm::vec4(24.0f)), style, "",
                                     style.captionSize, style.smallSize, style.Color("text"));

    GameObject& loading = Ui::Placed(root, "Loading", {0.5f, 0.5f}, {900.0f, 120.0f});
    hud->loading = &loading;
    hud->loadingText = &Ui::FittedLabel(loading, style, "", style.titleSize, style.bodySize,
                                        style.Color("textOnDark"));

    // The hint where a thumb is: low on a tall screen, low on the right of a wide one; its
    // price below it and the coins' answer above it.
    GameObject& hint = Ui::Responsive(root, "Hint", {0.15f, 0.025f}, {0.85f, 0.165f},
                                      {0.72f, 0.04f}, {0.985f, 0.33f});
    hud->hintGroup = &hint;
    Engine::Button& hintButton = RegionButton(hint, "Hint Button", style, {0.16f, 0.36f},
                                              {0.84f, 1.0f}, "primary", hud->hintLabel);
    hintButton.onClick.Add([hud = Ref<DailyHud>(hud)] {
        if (hud) {
            hud->HintClicked();
        }
    });
    GameObject& price = Ui::Region(hint, "Price", {0.0f, 0.0f}, {1.0f, 0.3f});
    Ui::Panel(price, style.Color("panelDark"), style.badgeRadius).color.a = 0.82f;
    hud->hintPrice =
        &Ui::FittedLabel(Ui::Stretched(price, "Text", {16.0f, 4.0f, 16.0f, 4.0f}), style, "",
                         style.captionSize, style.smallSize, style.Color("coin"));
    hud->notice = &Ui::FittedLabel(Ui::Region(hint, "Notice", {0.0f, 1.0f}, {1.0f, 1.3f}), style,
                                   "", style.captionSize, style.smallSize, style.Color("danger"));
}

void CompletedMenu(GameObject& canvas, const UiStyle& style, DailyGame& game,
                   Layouts::MenuContext& context) {
    GameObject& root = Ui::MenuRoot(canvas, "Daily Completed Menu");
    auto* menu = root.AddComponent<Game::UI::Daily::DailyCompletedMenu>();
    menu->veil = true;
    GameObject& panel = Ui::Placed(root, "Panel", {0.5f, 0.5f}, {880.0f, 720.0f});
    Ui::Panel(panel, style.Color("panel"), style.panelRadius);
    const DailySetup& setup = *game.setup;
    menu->titleText =
        &Ui::FittedLabel(Ui::Placed(panel, "Title", {0.5f, 1.0f}, {800.0f, 110.0f}, {0.0f, -50.0f}),
                         style, TextOf(setup, "daily.completedToday"), style.titleSize,
                         style.headingSize, style.Color("text"));
    menu->nameText = &Ui::FittedLabel(
        Ui::Placed(panel, "Name", {0.5f, 1.0f}, {800.0f, 60.0f}, {0.0f, -160.0f}), style,
        TextOf(setup, "daily.title"), style.bodySize, style.captionSize, style.Color("textMuted"));
    menu->earnedText = &Ui::FittedLabel(
        Ui::Placed(panel, "Earned", {0.5f, 1.0f}, {800.0f, 90.0f}, {0.0f, -250.0f}), style, "",
        style.headingSize, style.captionSize, style.Color("primary"));
    menu->streakText = &Ui::FittedLabel(
        Ui::Placed(panel, "Streak", {0.5f, 1.0f}, {800.0f, 80.0f}, {0.0f, -350.0f}), style, "",
        style.headingSize, style.captionSize, style.Color("secondary"));
    Engine::Button& go = Ui::TextButton(panel, "Continue", style, TextOf(setup, "main.resume"),
                                        {0.5f, 0.0f}, {480.0f, 140.0f}, {0.0f, 60.0f});
    menu->continueText = go.gameObject()->GetComponentInChildren<Engine::Text>();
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
    const UiStyle& style = context.style;
    auto* outside = parts.levelObject->AddComponent<Game::Levels::OutsideLevel>();
    auto* game = scene.CreateObject("Daily Game")->AddComponent<DailyGame>();
    game->setup = setup ? setup : std::make_shared<const DailySetup>();
    game->levelStarter = parts.levelStarter;
    game->currentLevel = parts.currentLevel;
    game->outsideLevel = outside;
    game->undoManager = parts.undoManager;
    game->progress = parts.progress;
    game->pointers = parts.pointers;
    game->menus = parts.menus;
    game->gameMenu = parts.gameMenu;
    game->fx = parts.fx;
    parts.dailyGame = game;
    // The in-game menu's home button (and so the back key) leaves the daily.
    parts.gameMenu->mainMenuClicked = [game = Ref<DailyGame>(game)] {
        if (game && game->IsActive()) {
            game->Leave();
        }
    };
    Hud(*parts.gameMenu->gameObject(), style, *game, parts);
    CompletedMenu(*parts.menus->gameObject(), style, *game, context);
}

GameObject& AddDailyEntry(GameObject& parent, const UiStyle& style, DailyGame& dailyGame,
                          const glm::vec2& anchor, const glm::vec2& position) {
    GameObject& entry = Ui::Placed(parent, "Daily Entry", anchor, {420.0f, 210.0f}, position);
    auto* component = entry.AddComponent<DailyEntry>();
    component->game = &dailyGame;
    Engine::Button& button = Ui::TextButton(entry, "Daily Button", style, "", {0.5f, 1.0f},
                                            {420.0f, 140.0f}, {0.0f, 0.0f}, "secondary");
    component->buttonLabel = button.gameObject()->GetComponentInChildren<Engine::Text>();
    button.onClick.Add([game = Ref<DailyGame>(&dailyGame)] {
        if (game) {
            game->Begin();
        }
    });
    component->streakLabel =
        &Ui::FittedLabel(Ui::Placed(entry, "Streak", {0.5f, 0.0f}, {420.0f, 60.0f}), style, "",
                         style.captionSize, style.smallSize, style.Color("textOnDark"));
    return entry;
}

}  // namespace App
