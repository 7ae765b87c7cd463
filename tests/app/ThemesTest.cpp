// The themes record: every shipped pack wears a theme of its own on every one of its levels,
// the scene carries the background under its camera, and broken records name their fault.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameScene.h"
#include "app/ThemeLooks.h"
#include "app/ThemeTemplates.h"
#include "platform/Camera.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "progress/CurrentLevel.h"
#include "board/AssetFormatError.h"
#include "presentation/BackgroundFit.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ThemeSelector.h"
#include "progress/Progress.h"
#include "progress/ProgressConfiguration.h"
#include "support/TestServices.h"

namespace {

using Game::Assets::AssetFormatError;

// The selector is filled by hand from the loaded record, so this runs without the game scene. It
// first checks that the looks differ between packs, then that each shipped pack keeps one look
// through its levels.
TEST(ShippedThemes, EveryLevelOfEveryPackWearsItsPacksOwnTheme) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const App::Themes themes = App::LoadThemes(resources);
    Engine::Scene scene;
    auto* selector = scene.CreateObject("Themes")->AddComponent<Game::Levels::ThemeSelector>();
    selector->defaultTheme = themes.defaultTheme;
    selector->packThemeConfigurations = themes.packThemeConfigurations;

    std::set<std::string> sheets;
    std::set<std::string> buttons;
    for (const auto& pack : themes.packThemeConfigurations) {
        // The lines below take the first range of the pack, which must not be done on an empty
        // list, so the test stops here if there is none.
        ASSERT_FALSE(pack.ranges.empty()) << pack.packNo;
        sheets.insert(pack.ranges.front().theme.backgroundMaterial.texture);
        const Engine::Color c = pack.ranges.front().theme.levelButtonColor;
        // The key is the three channels written one after another with six decimals each, so
        // colours that differ by less than that count as the same button.
        buttons.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
    }
    // A lower bound, so that adding a pack with its theme doesn't break the test. The two checks
    // after it compare against the real number of packs.
    EXPECT_GE(themes.packThemeConfigurations.size(), 8u);
    EXPECT_EQ(sheets.size(), themes.packThemeConfigurations.size()) << "a picture sheet each";
    EXPECT_EQ(buttons.size(), themes.packThemeConfigurations.size()) << "a button colour each";

    // The packs that ship: none of their levels falls back to the default by running past the
    // last range.
    const auto configuration = Game::Persistence::ProgressConfiguration::Load(resources);
    for (const Game::Assets::LevelPack& pack : configuration.levelPacks) {
        // Level 1 sets the picture that the pack's other levels are compared with. This alone
        // would also pass for a pack that wears the default on every level, which is why the
        // search for its number follows.
        const std::string own = selector->SelectTheme({pack.number, 1}).backgroundMaterial.texture;
        for (int level = 1; level <= pack.levelCount; ++level) {
            EXPECT_EQ(selector->SelectTheme({pack.number, level}).backgroundMaterial.texture, own)
                << pack.number << "-" << level;
        }
        bool configured = false;
        for (const auto& c : themes.packThemeConfigurations) {
            configured = configured || c.packNo == pack.number;
        }
        EXPECT_TRUE(configured) << "pack " << pack.number << " has no theme";
    }
    // A level file played by path is level 1 of pack 0: the default theme.
    EXPECT_EQ(selector->SelectTheme({0, 1}).backgroundMaterial.texture,
              themes.defaultTheme.backgroundMaterial.texture);
}

TEST(ShippedThemes, TheBackgroundHangsInFrontOfTheCameraShowingTheLevelsPicture) {
    Burrow::Testing::TestServices services;
    // The resources must be in place before the scope below is opened on these services, and the
    // scope before the scene is loaded.
    services.services.resources =
        std::make_shared<Engine::DirectoryResourceFolder>(BURROW_SOURCE_ASSETS);
    Engine::ScopedServices scoped(services.services);
    Engine::Scene scene;
    App::GameSceneSetup setup = App::DefaultGameSceneSetup(*services.services.resources);
    const App::GameScene parts = App::LoadGameScene(scene, setup);
    // The level is changed first and one frame is run after it, so the checks below see the
    // background as it stands after an update.
    parts.currentLevel->ChangeTo({1, 6});
    scene.Frame(1.0f / 60.0f);

    const Game::Levels::LevelSpecificBackground& background = *parts.background;
    const Engine::GameObject& object = *background.gameObject();
    // The parent is dereferenced on the next line, so a background without one has to end the test
    // here.
    ASSERT_NE(object.Parent(), nullptr);
    EXPECT_NE(object.Parent()->GetComponent<Engine::Camera>(), nullptr);
    EXPECT_NE(object.GetComponent<Game::Levels::BackgroundFit>(), nullptr);
    const auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material.texture, "meadow");
    EXPECT_TRUE(renderer->material.unlit);
    // The sheet is 4 by 2; level 6 shows the second picture of the second row.
    EXPECT_EQ(renderer->material.textureScale, glm::vec2(0.25f, 0.5f));
    // Level 6 has index 5. With 4 pictures in a row that is column 5 % 4 = 1, so u starts at 1 *
    // 0.25, and row 5 / 4 = 1. The second of the two rows has v offset 0, so rows count from the
    // top of the sheet while v grows upwards.
    EXPECT_EQ(renderer->material.textureOffset, glm::vec2(0.25f, 0.0f));
    // The position is local to the camera, so this is a distance along the camera's own axis,
    // wherever the camera stands.
    EXPECT_GT(object.transform().LocalPosition().z, 10.0f) << "far beyond the board";
    // Called at the end of the body, while the scene and the scoped services still exist.
    parts.progress->Quit();
}

// Each case breaks one thing in a record that is otherwise complete, so the message can only be
// about that thing. The reader must throw and say both which file and which place in it is wrong.
TEST(ThemeLooks, BrokenRecordsNameTheirFault) {
    // A complete theme named "a". Cases that break something outside the theme use it as it is;
    // the others spell out a theme of their own.
    const std::string theme =
        R"({"name": "a", "levelButtonColor": "#FFFFFF", "backgroundSheet": "s",
            "tile": {}, "wall": {"style": "fence"}})";
    // Wraps themes into a full record. The first argument goes inside the themes array, so several
    // are joined with a comma; the second goes after the array and is either empty or starts with
    // its own comma.
    const auto record = [&](const std::string& themes, const std::string& rest) {
        return R"({"background": {"uCount": 4, "vCount": 2}, "defaultTheme": "a", "themes": [)" +
               themes + "]" + rest + "}";
    };
    // The fault is the part of the message after the file name, with indexes counted from 0: the
    // second theme of a record is themes[1].
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {record(theme, R"(, "packs": [{"packNo": 1, "ranges": [{"levelNo": 5, "theme": "b"}]}])"),
         "packs[0].ranges[0].theme: no theme named \"b\""},
        {record(theme, R"(, "packs": [{"packNo": 1, "ranges": [{"levelNo": 5, "theme": "a"},
                                                             {"levelNo": 5, "theme": "a"}]}])"),
         "packs[0].ranges[1].levelNo: ranges must go up in levelNo"},
        {record(theme + "," + theme, ""), "themes[1]: the name \"a\" is taken twice"},
        {record(R"({"name": "a", "levelButtonColor": "white", "backgroundSheet": "s",
                    "tile": {}, "wall": {"style": "fence"}})",
                ""),
         "themes[0] \"a\".levelButtonColor: not #RRGGBB"},
        {record(R"({"name": "a", "levelButtonColor": "#FFFFFF", "backgroundSheet": "s",
                    "tile": {"colour": "#FFFFFF"}, "wall": {"style": "fence"}})",
                ""),
         "themes[0] \"a\".tile: unknown key \"colour\""},
        {record(R"({"name": "a", "levelButtonColor": "#FFFFFF", "backgroundSheet": "s",
                    "tile": {}, "wall": {"style": "moat"}})",
                ""),
         "themes[0] \"a\".wall.style: not one of"},
        {record(R"({"name": "a", "levelButtonColor": "#FFFFFF", "backgroundSheet": "s",
                    "tile": {}, "wall": {"style": "fence"},
                    "particles": {"shape": "dot", "colors": ["#FFFFFF"], "count": 500}})",
                ""),
         "themes[0] \"a\".particles.count: not a number from 0 to 200"},
        {R"({"background": {"uCount": 0, "vCount": 2}, "defaultTheme": "a", "themes": [)" + theme +
             "]}",
         "background.uCount"},
    };
    // Accepting a record is a failure too, which is why one is added after the call. An exception
    // of another type isn't caught here and fails the test.
    for (const auto& c : cases) {
        try {
            App::ReadThemeLooks(c.text, "config/themes.json");
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const AssetFormatError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can only match at the very start, so this
            // demands that the message begins with the name given to the reader.
            EXPECT_EQ(message.rfind("config/themes.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
