// The language menu's scene description: a back button and the title, then the thirteen
// languages, each named in its own words and script, two to a row on a tall screen and three
// on a wide one.
#include <string>

#include "app/ScreenLayouts.h"
#include "app/UiTemplates.h"
#include "localization/Language.h"
#include "localization/LocalizedTextAsset.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/OrientationLayout.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/AssetText.h"
#include "ui/LanguageButton.h"
#include "ui/LanguageMenu.h"
#include "ui/MenuKeyboardFocus.h"

namespace App {

using Engine::GameObject;
using Game::UI::LanguageSelect::LanguageMenu;
using Tolvik::Utilities::Core::Language;

void LanguageMenuObject(const ScreenContext& context) {
    const UiStyle& style = context.style;
    GameObject& menu = Ui::MenuRoot(context.canvas, "Language Menu");
    auto* languages = menu.AddComponent<LanguageMenu>();
    Ui::Panel(menu, style.Color("backdrop"), 0.0f);

    GameObject& header = Header(context, menu, "language.title");
    Engine::Button& back = BackButton(context, header);
    back.onClick.Add([menu = Engine::Ref<LanguageMenu>(languages)] {
        if (menu) {
            menu->ReturnClicked();
        }
    });
    languages->optionalBackButton = &back;

    constexpr int COUNT = static_cast<int>(Language::COUNT);
    constexpr int TALL_COLS = 2;
    constexpr int WIDE_COLS = 3;
    constexpr float ROW = 150.0f;
    // Rounds up, so a last row that is only partly filled still counts: thirteen languages give
    // (13 + 1) / 2 = 7 rows on a tall screen and (13 + 2) / 3 = 5 on a wide one.
    const int tallRows = (COUNT + TALL_COLS - 1) / TALL_COLS;
    const int wideRows = (COUNT + WIDE_COLS - 1) / WIDE_COLS;
    GameObject& grid = *menu.CreateChild("Languages");
    Ui::Rect(grid);
    auto* shape = grid.AddComponent<Engine::OrientationLayout>();
    // The height follows the row count, which keeps a row at 150 units in both shapes: 1050 for
    // seven rows here, 750 for five in the landscape one.
    shape->portrait = {{0.5f, 1.0f},
                       {0.5f, 1.0f},
                       {0.5f, 1.0f},
                       {0.0f, -220.0f},
                       {900.0f, ROW * static_cast<float>(tallRows)}};
    shape->landscape = {{0.5f, 1.0f},
                        {0.5f, 1.0f},
                        {0.5f, 1.0f},
                        {0.0f, -210.0f},
                        {1500.0f, ROW * static_cast<float>(wideRows)}};

    for (int i = 0; i < COUNT; ++i) {
        // The order of Language::ALL() is the order on screen, and it must hold at least COUNT
        // entries.
        const Language& language = *Language::ALL()[static_cast<std::size_t>(i)];
        // Gives a cell's lower-left and upper-right corners as fractions of the grid. Heights
        // count from the bottom, hence the 1 - h * row that puts row 0 at the top. Index 3 in
        // three columns and five rows is column 0, row 1: x from 0 to 0.33, y from 0.6 to 0.8.
        const auto cell = [&](int cols, int rows) {
            const float w = 1.0f / static_cast<float>(cols);
            const float h = 1.0f / static_cast<float>(rows);
            const int col = i % cols;
            const int row = i / cols;
            return std::pair<glm::vec2, glm::vec2>{
                {w * static_cast<float>(col), 1.0f - h * static_cast<float>(row + 1)},
                {w * static_cast<float>(col + 1), 1.0f - h * static_cast<float>(row)}};
        };
        const auto [tallMin, tallMax] = cell(TALL_COLS, tallRows);
        const auto [wideMin, wideMax] = cell(WIDE_COLS, wideRows);
        GameObject& object = Ui::Responsive(grid, "Language " + language.isoCode, tallMin, tallMax,
                                            wideMin, wideMax, {12.0f, 12.0f, 12.0f, 12.0f});
        Engine::Image& face = Ui::Panel(object, Engine::Color(1.0f), style.buttonRadius);
        // The name is the same in every language, and drawn with its own script's glyphs.
        Engine::Text& name =
            Ui::FittedLabel(Ui::Stretched(object, "Name", {24.0f, 8.0f, 24.0f, 8.0f}), style, "",
                            style.headingSize, style.captionSize, style.Color("text"));
        // The chain relies on Say leaving an AssetText on the label's object, since the result of
        // GetComponent is used unchecked. ownLanguage keeps the address of the entry in
        // Language::ALL(), not of a local copy.
        context.Say(name, "language." + language.isoCode)
            .gameObject()
            ->GetComponent<Tolvik::Assets::Texts::Components::AssetText>()
            ->ownLanguage = &language;
        auto* button = object.AddComponent<Engine::Button>();
        button->targetGraphic = &face;
        Ui::Tint(*button, style);
        context.Click(*button);
        auto* marker = object.AddComponent<Tolvik::Utilities::Core::LanguageButton>();
        marker->language = language.enumValue;
        marker->defaultColor = style.Color("panel");
        marker->selectedColor = style.Color("primary");
        // Only the first language takes the default focus.
        if (i == 0) {
            object.AddComponent<Tolvik::UI::Core::DefaultFocus>();
        }
        // The handler passes the marker, whose language field tells the menu what was chosen, so
        // the marker must be filled in for this same index.
        button->onClick.Add(
            [menu = Engine::Ref<LanguageMenu>(languages),
             marker = Engine::Ref<Tolvik::Utilities::Core::LanguageButton>(marker)] {
                if (menu && marker) {
                    menu->LanguageSelected(*marker);
                }
            });
    }
    context.parts.languageMenu = languages;
}

}  // namespace App
