// The gallery's scene description: a canvas with two menus, the gallery page and a small
// pop-up over the veil, built from the style's templates.
#include "app/GalleryScene.h"

#include <string>

#include "app/Sprites.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "foundation/EditorCurve.h"
#include "foundation/Enableable.h"
#include "foundation/TranslationAnimation.h"
#include "localization/Language.h"
#include "localization/TextAssets.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "progress/RegeneratingItem.h"
#include "ui/CenterChildren.h"
#include "ui/ColorEnabledIndicator.h"
#include "ui/Counter.h"
#include "ui/DisableableButton.h"
#include "ui/DynamicScroll.h"
#include "ui/ItemInstantiator.h"
#include "ui/Menus.h"
#include "ui/ProgressBar.h"
#include "ui/TransitionButton.h"

namespace App {

namespace {

// The gallery's sample lines: the texts of "gallery.json", by key and ISO code.
struct GalleryTexts {
    Tolvik::Assets::Texts::Core::TextAssets assets;

    // The key is given without its prefix: Get("play", "en") reads "gallery.play". The key must be
    // among the loaded texts and the code one that Language knows, since both results are
    // dereferenced directly.
    std::string Get(const std::string& key, const std::string& isoCode) const {
        return assets.Get("gallery." + key)
            ->Get(*Tolvik::Utilities::Core::Language::ForIsoCode(isoCode));
    }
};

using Engine::GameObject;
using Engine::TextAnchor;
using Tolvik::UI::Core::Menus;

// The gallery's own page; its lazily filled row of levels is filled when it first shows.
class GalleryPage : public Tolvik::UI::Core::Menu {
  public:
    // Empty while the page is being put together: BuildGallery sets it once ScrollViews has made
    // the row.
    Engine::Ref<Tolvik::UI::Scroll::DynamicScroll> levels;
    void Start() override {
        if (auto* scroll = levels.Get()) {
            // The first argument is an index from 0, so 4 stands for the tile named "Level 5". The
            // row cannot be filled when this component is made, because the scroll does not exist
            // yet at that point.
            scroll->RefreshForIndex(4, 40);
        }
    }
};

// Adds nothing to Menu. Its veil and back button are set in Popup, and the transition that leads
// to it in BuildGallery.
class GalleryPopup : public Tolvik::UI::Core::Menu {};

// A switch of the kind the sound settings are.
class GallerySwitch : public Tolvik::UI::State::Enableable {
  public:
    // The state lives here alone and is not saved. It is public so that switchButton can set the
    // starting state before the indicator first reads it.
    bool on = true;
    bool IsEnabled() const override { return on; }
    // Tells nobody of the change: whoever calls it has to refresh the indicator afterwards, as the
    // click handler in Widgets does.
    void ToggleEnabled() override { on = !on; }
};

// The free-hint stock the counter shows.
class GalleryStock : public Engine::Component {
  public:
    // Both members exist by the time the constructor's body runs, so the address of status can be
    // handed over here. The item is then tied to a member of this same component.
    GalleryStock() { item.AddStatus(&status); }
    Tolvik::Items::RegeneratingItem item;
    Tolvik::Items::RegeneratingItemStatus status{3, 0};
};

// Level tiles for the lazily filled row: a number on a rounded square, some locked.
class GalleryLevelTiles : public Tolvik::UI::Scroll::ItemInstantiator {
  public:
    // Set in ScrollViews and read whenever a tile is made, which can be long after BuildGallery
    // has returned. The style must therefore outlive the row; the scene's registered builder
    // shares ownership of it.
    const UiStyle* style = nullptr;
    // Makes the tile for an index from 0 and names and numbers it from 1, as a child of parent,
    // which must be set before the first call. The offset of zero is just a start: the row's item
    // layout holds the spacing.
    GameObject* Instantiate(int index) override {
        GameObject& tile = Ui::Placed(*parent, "Level " + std::to_string(index + 1), {0.0f, 0.5f},
                                      {120.0f, 120.0f}, {0.0f, 0.0f}, {0.5f, 0.5f});
        // One tile in seven is locked: indices 6, 13 and 20, which show as levels 7, 14 and 21.
        const bool locked = index % 7 == 6;
        Ui::Panel(tile, style->Color(locked ? "locked" : "secondary"), style->buttonRadius);
        if (locked) {
            // An inset of 30 on each side leaves the lock 60 of the tile's 120 units.
            Ui::Icon(Ui::Stretched(tile, "Lock", glm::vec4(30.0f)), Sprites::LOCK);
        } else {
            Ui::Label(Ui::Stretched(tile, "Number"), *style, std::to_string(index + 1),
                      style->headingSize, style->Color("textOnDark"));
        }
        auto* button = tile.AddComponent<Engine::Button>();
        Ui::Tint(*button, *style);
        // A locked tile has a button like the others, but one that does not answer to taps.
        button->interactable = !locked;
        return &tile;
    }
};

// A section of the page: a panel with its title on top; returns the area under the title.
// On a tall screen the sections are the four quarters; on a wide one the languages take the
// right third and the scroll views the bottom of the rest.
GameObject& Section(GameObject& body, const UiStyle& style, const std::string& name,
                    const glm::vec2& portraitMin, const glm::vec2& portraitMax,
                    const glm::vec2& landscapeMin, const glm::vec2& landscapeMax) {
    GameObject& section = Ui::Responsive(body, name, portraitMin, portraitMax, landscapeMin,
                                         landscapeMax, glm::vec4(10.0f));
    // The panel is a mere background, so it is kept from taking touches.
    Ui::Panel(section, style.Color("panel"), style.panelRadius).raycastTarget = false;
    GameObject& title = Ui::Region(section, "Title", {0.0f, 1.0f}, {1.0f, 1.0f});
    // Anchored along the top edge, the title is 48 units narrower than the section and 50 high.
    // With its top 10 below the edge it ends at 60, just above the area, which begins at 64.
    Ui::Rect(title).sizeDelta = {-48.0f, 50.0f};
    Ui::Rect(title).pivot = {0.5f, 1.0f};
    Ui::Rect(title).anchoredPosition = {0.0f, -10.0f};
    Ui::Label(title, style, name, style.captionSize, style.Color("textMuted"),
              TextAnchor::MIDDLE_LEFT)
        .fontStyle = Engine::FontStyle::BOLD;
    // The insets run left, top, right, bottom; the 64 at the top is the room for the title.
    return Ui::Stretched(section, "Area", {16.0f, 64.0f, 16.0f, 16.0f});
}

// The cell at a column and row of an evenly divided area.
GameObject& Cell(GameObject& area, const std::string& name, int col, int row, int cols, int rows,
                 float inset = 4.0f) {
    // Columns and rows count from 0, and row 0 is the top one, while anchors are measured from the
    // bottom; hence the 1 minus. In a grid of 3 by 3, column 2 of row 0 spans 0.667 to 1 both
    // across and up. The inset applies to each cell, so neighbours stand twice as far apart.
    const float w = 1.0f / static_cast<float>(cols);
    const float h = 1.0f / static_cast<float>(rows);
    return Ui::Region(
        area, name, {w * static_cast<float>(col), 1.0f - h * static_cast<float>(row + 1)},
        {w * static_cast<float>(col + 1), 1.0f - h * static_cast<float>(row)}, glm::vec4(inset));
}

// Coloured pictures keep their own colours; the others take the dark of the style.
bool HasOwnColours(const std::string& sprite) {
    // The parameter is a std::string so that == compares the characters; two plain character
    // pointers would be compared by address.
    return sprite == Sprites::COIN || sprite == Sprites::STAR || sprite == Sprites::NEW_BADGE ||
           sprite == Sprites::FRAME;
}

// One running index i places everything here, left to right and then down: first the sprites, then
// the two filled pictures, then the frame, so each part starts where the one before it stopped.
void Icons(GameObject& body, const UiStyle& style, const GalleryTexts& texts) {
    GameObject& area =
        Section(body, style, "Icons", {0.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.48f}, {0.32f, 1.0f});
    // The 30 cells must hold all the sprites, two filled pictures and a frame two cells wide, so
    // there is room for at most 26 sprites. The frame also needs both its cells in one row: it
    // must not start in the last column, as it would with 21 sprites.
    constexpr int COLS = 6;
    constexpr int ROWS = 5;
    int i = 0;
    for (const char* sprite : Sprites::ALL) {
        GameObject& cell = Cell(area, sprite, i % COLS, i / COLS, COLS, ROWS);
        GameObject& picture =
            Ui::Region(cell, "Picture", {0.0f, 0.3f}, {1.0f, 1.0f}, glm::vec4(4.0f));
        // White leaves a coloured picture as it is drawn; a plain one takes its colour from the
        // tint.
        Ui::Icon(picture, sprite,
                 HasOwnColours(sprite) ? Engine::Color(1.0f) : style.Color("panelDark"));
        if (std::string(sprite) == Sprites::NEW_BADGE) {
            // The badge picture has no word of its own here, so the word is laid over it as a
            // label, taken from the texts.
            Ui::FittedLabel(Ui::Stretched(picture, "Word", glm::vec4(8.0f)), style,
                            texts.Get("new", "en"), style.smallSize, 8, style.Color("textOnDark"))
                .fontStyle = Engine::FontStyle::BOLD;
        }
        if (std::string(sprite) == Sprites::ARROW) {
            // A pointer that nudges to the right and back, endlessly.
            auto* nudge = picture.AddComponent<Tolvik::Animation::TranslationAnimation>();
            nudge->applyToY = false;
            nudge->applyToZ = false;
            nudge->relativeValues = true;
            nudge->zeroValue = -6.0f;
            nudge->oneValue = 6.0f;
            nudge->duration = 0.8f;
            // The curve goes up and back within one pass: the arrow is at -6 at the start, at 6
            // after 0.4 seconds and at -6 again after 0.8. Its first and last keys have the same
            // value, so the repeat shows no jump.
            nudge->curve = Tolvik::Data::Curves::Core::EditorCurve(
                {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        }
        // A long sprite name may run past the sides of its cell instead of breaking into a second
        // line, for which the strip has no height.
        Ui::FittedLabel(Ui::Region(cell, "Name", {0.0f, 0.0f}, {1.0f, 0.3f}), style, sprite,
                        style.smallSize * 3 / 4, 8, style.Color("textMuted"))
            .horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
        ++i;
    }
    // Filled pictures: a coin running out clockwise, a star filled to half.
    GameObject& radial = Ui::Region(Cell(area, "Radial Fill", i % COLS, i / COLS, COLS, ROWS),
                                    "Picture", {0.0f, 0.3f}, {1.0f, 1.0f}, glm::vec4(4.0f));
    Engine::Image& coin = Ui::Icon(radial, Sprites::COIN);
    // The fill method and amount below count just for an image of the filled type.
    coin.type = Engine::Image::Type::FILLED;
    coin.fillMethod = Engine::Image::FillMethod::RADIAL_360;
    coin.fillAmount = 0.7f;
    // The picture's parent is the cell, so this puts the caption under the picture as in the
    // sprite cells. Its 70% is plain text: change it together with fillAmount.
    Ui::FittedLabel(Ui::Region(*radial.Parent(), "Name", {0.0f, 0.0f}, {1.0f, 0.3f}), style,
                    "fill 70%", style.smallSize * 3 / 4, 8, style.Color("textMuted"));
    ++i;
    GameObject& bar = Ui::Region(Cell(area, "Horizontal Fill", i % COLS, i / COLS, COLS, ROWS),
                                 "Picture", {0.0f, 0.3f}, {1.0f, 1.0f}, glm::vec4(4.0f));
    // The star sets no fill method and so shows the one an Image starts with.
    Engine::Image& star = Ui::Icon(bar, Sprites::STAR);
    star.type = Engine::Image::Type::FILLED;
    star.fillAmount = 0.5f;
    Ui::FittedLabel(Ui::Region(*bar.Parent(), "Name", {0.0f, 0.0f}, {1.0f, 0.3f}), style,
                    "fill 50%", style.smallSize * 3 / 4, 8, style.Color("textMuted"));
    ++i;
    // The frame stretched over the last two cells: nine-sliced, its corners keep their size.
    const float w = 1.0f / COLS;
    const float h = 1.0f / ROWS;
    const int col = i % COLS;
    const int row = i / COLS;
    // The right edge is two columns on from the left one. With 26 sprites i is 28 here, so the
    // frame starts at column 4 of row 4 and spans 0.667 to 1 across and 0 to 0.2 up.
    GameObject& sliced = Ui::Region(area, "Sliced Frame", {w * col, 1.0f - h * (row + 1)},
                                    {w * (col + 2), 1.0f - h * row}, glm::vec4(6.0f));
    Ui::Frame(sliced, Engine::Color(1.0f));
    Ui::FittedLabel(Ui::Stretched(sliced, "Label", glm::vec4(12.0f)), style, "sliced",
                    style.captionSize, 8, style.Color("textMuted"));
}

// Lays out nine samples in a grid of 3 by 3: plain buttons on top, switches and the progress bar
// in the middle, amounts and the growing hint below. The stock is passed in because its component
// sits on the canvas, outside this section.
void Widgets(GameObject& body, const UiStyle& style, const GalleryTexts& texts,
             GalleryStock& stock) {
    GameObject& area =
        Section(body, style, "Widgets", {0.5f, 0.5f}, {1.0f, 1.0f}, {0.32f, 0.48f}, {0.64f, 1.0f});
    constexpr int COLS = 3;
    constexpr int ROWS = 3;
    const glm::vec2 centre(0.5f, 0.5f);

    // Text buttons take their cell's width, so a narrow screen does not make them overlap.
    const auto fitWidth = [](Engine::Button& button) {
        // Anchors at 4% and 96% with no extra width make the button 92% of its cell, so the width
        // of 150 given to TextButton no longer counts: a cell 300 wide gives a button of 276. The
        // height of 120 is left alone.
        Engine::RectTransform& rect = Ui::Rect(*button.gameObject());
        rect.anchorMin.x = 0.04f;
        rect.anchorMax.x = 0.96f;
        rect.sizeDelta.x = 0.0f;
    };
    fitWidth(Ui::TextButton(Cell(area, "Button", 0, 0, COLS, ROWS), "Play", style,
                            texts.Get("play", "en"), centre, {150.0f, 120.0f}));

    Engine::Button& locked = Ui::TextButton(Cell(area, "Disabled", 1, 0, COLS, ROWS), "Locked",
                                            style, texts.Get("locked", "en"), centre,
                                            {150.0f, 120.0f}, {0.0f, 0.0f}, "secondary");
    // Disabled through this component, where the locked level tiles clear the button's own
    // interactable flag; the gallery so shows both ways.
    locked.gameObject()->AddComponent<Tolvik::UI::State::DisableableButton>()->isEnabled = false;
    fitWidth(locked);

    Ui::RoundButton(Cell(area, "Round", 2, 0, COLS, ROWS), "Undo", style, Sprites::UNDO, centre,
                    {0.0f, 0.0f}, "panelDark", 120.0f);

    // Switches: their icon shows on or off through its colour.
    const auto switchButton = [&](const char* name, int col, const char* sprite, bool on) {
        // The outer lambda captures by reference, which works because it is called just below,
        // inside this function. The click handler in it runs later and must hold what it needs by
        // value.
        Engine::Button& button = Ui::RoundButton(Cell(area, name, col, 1, COLS, ROWS), name, style,
                                                 sprite, centre, {0.0f, 0.0f}, "panelDark", 120.0f);
        auto* toggle = button.gameObject()->AddComponent<GallerySwitch>();
        toggle->on = on;
        // RoundButton has to have named its picture's child "Icon" for this to find it.
        GameObject& icon = *button.gameObject()->Find("Icon");
        auto* indicator = icon.AddComponent<Tolvik::UI::State::ColorEnabledIndicator>();
        indicator->enableable = toggle;
        indicator->enabledColor = style.Color("textOnDark");
        indicator->disabledColor = {1.0f, 1.0f, 1.0f, 0.35f};
        // Needed once by hand to show the starting state: Music begins off and so in the faint
        // white.
        indicator->Refresh();
        button.onClick.Add(
            [toggle = Engine::Ref<GallerySwitch>(toggle),
             indicator = Engine::Ref<Tolvik::UI::State::ColorEnabledIndicator>(indicator)] {
                // Tested at each tap, so a tap does nothing once either component is gone. The
                // toggle comes first because the indicator shows the state it finds.
                if (toggle && indicator) {
                    toggle->ToggleEnabled();
                    indicator->Refresh();
                }
            });
    };
    switchButton("Sound", 0, Sprites::SOUND_ON, true);
    switchButton("Music", 1, Sprites::MUSIC_OFF, false);

    // A progress bar of 7 levels out of 20.
    GameObject& progressCell = Cell(area, "Progress", 2, 1, COLS, ROWS);
    GameObject& track = Ui::Region(progressCell, "Track", {0.05f, 0.5f}, {0.95f, 0.5f});
    // Both vertical anchors are at 0.5, so the track has no height but this. The radius of 28 is
    // half of it and makes the ends round; the fill, 6 in from each side, is 44 high and has a
    // radius of 22 for the same reason.
    Ui::Rect(track).sizeDelta.y = 56.0f;
    Ui::Panel(track, style.Color("panelShade"), 28.0f);
    GameObject& fill = Ui::Stretched(track, "Fill", glm::vec4(6.0f));
    // The pivot goes to the left edge so that the fill keeps its left end in place while its
    // extent changes.
    Ui::Rect(fill).pivot = {0.0f, 0.5f};
    Ui::Rect(fill).anchoredPosition.x = 6.0f;  // the left inset, now measured from the pivot
    Ui::Panel(fill, style.Color("secondary"), 22.0f);
    auto* bar = track.AddComponent<Tolvik::UI::State::ProgressBar>();
    bar->fill = &fill;
    // 7 of 20 is 0.35 of the track. The count on top is a fixed text and does not follow the bar,
    // so change the two together.
    bar->SetProgress(7, 20);
    Ui::Label(Ui::Stretched(track, "Count"), style, "7 / 20", style.smallSize, style.Color("text"));

    // A coin and an amount, centred together on their combined width.
    GameObject& coins = Cell(area, "Coins", 0, 2, COLS, ROWS);
    GameObject& coinIcon = Ui::Placed(coins, "Coin", centre, {72.0f, 72.0f});
    Engine::Image& coinImage = Ui::Icon(coinIcon, Sprites::COIN);
    // The coin is 72 wide about the centre and so reaches 36 to the right; the text starts at 46,
    // which leaves 10 between them. CenterChildren then centres the pair, so only the distance
    // between the two matters here.
    GameObject& amount =
        Ui::Placed(coins, "Amount", centre, {200.0f, 72.0f}, {46.0f, 0.0f}, {0.0f, 0.5f});
    Engine::Text& amountText = Ui::Label(amount, style, "1 250", style.bodySize,
                                         style.Color("text"), TextAnchor::MIDDLE_LEFT);
    amountText.fontStyle = Engine::FontStyle::BOLD;
    coins.AddComponent<Tolvik::UI::Positioning::CenterChildren>()->children = {&coinImage,
                                                                               &amountText};

    // The free hints left, kept up to date by a counter.
    GameObject& hints = Cell(area, "Free Hints", 1, 2, COLS, ROWS);
    Engine::Image& hintIcon = Ui::Icon(Ui::Placed(hints, "Icon", centre, {72.0f, 72.0f}),
                                       Sprites::FREE_HINT, style.Color("panelDark"));
    GameObject& count =
        Ui::Placed(hints, "Count", centre, {100.0f, 72.0f}, {46.0f, 0.0f}, {0.0f, 0.5f});
    // Made empty, as the Counter on the same object supplies the number from the stock's item.
    Engine::Text& countText =
        Ui::Label(count, style, "", style.bodySize, style.Color("text"), TextAnchor::MIDDLE_LEFT);
    countText.fontStyle = Engine::FontStyle::BOLD;
    count.AddComponent<Tolvik::UI::State::Counter>()->item = &stock.item;
    hints.AddComponent<Tolvik::UI::Positioning::CenterChildren>()->children = {&hintIcon,
                                                                               &countText};

    // A hint button that grows in and out; tapping its cell asks for the other state.
    GameObject& showHide = Cell(area, "Show Hide", 2, 2, COLS, ROWS);
    Ui::Panel(showHide, style.Color("panelShade"), style.badgeRadius);
    // The cell needs a button of its own because the hint, once shrunk away, is no longer there to
    // be tapped.
    auto* cellButton = showHide.AddComponent<Engine::Button>();
    Ui::Tint(*cellButton, style);
    Engine::Button& hint = Ui::RoundButton(showHide, "Hint", style, Sprites::HINT, centre,
                                           {0.0f, 0.0f}, "primary", 120.0f);
    auto* growing = hint.gameObject()->AddComponent<Tolvik::UI::State::TransitionButton>();
    Tolvik::UI::Core::TransformationDefinition grow;
    grow.type = Tolvik::UI::Core::TransformationType::SCALE;
    grow.applyToZ = false;
    // Growing overshoots a little: the scale peaks at 1.1 at three quarters of the 0.3 seconds,
    // that is at 0.225, and then settles at 1.
    grow.curve.curve = Tolvik::Data::Curves::Core::EditorCurve(
        {{0.0f, 0.0f, 0.0f, 2.5f}, {0.75f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    grow.curve.duration = 0.3f;
    growing->transformationsDefinition.transformations = {grow};
    // The hint shrinks away when tapped; a tap on its empty cell brings it back (or sends it
    // away again, turning back from where it has got to).
    const Engine::Ref<Tolvik::UI::State::TransitionButton> growingRef(growing);
    hint.onClick.Add([growingRef] {
        if (growingRef) {
            growingRef->HideAnimating();
        }
    });
    cellButton->onClick.Add([growingRef] {
        if (growingRef) {
            // The state is read at the moment of the tap, not when the handler is made, since a
            // tap on the hint itself may have changed it in between.
            growingRef->SetVisibleAnimating(!growingRef->isEnabled);
        }
    });
}

// Makes the row of levels and the list below it. The row's scroll is handed back through levels,
// because the page that fills it is not known here.
void ScrollViews(GameObject& body, const UiStyle& style, const GalleryTexts& texts,
                 Tolvik::UI::Scroll::DynamicScroll*& levels) {
    GameObject& area = Section(body, style, "Scroll views", {0.0f, 0.0f}, {0.5f, 0.5f},
                               {0.0f, 0.0f}, {0.64f, 0.48f});

    // A row of levels, made as they scroll into view.
    GameObject& row = Ui::Region(area, "Levels", {0.0f, 1.0f}, {1.0f, 1.0f});
    // The row is as wide as the area and 150 high from its top edge; the list starts at 170, which
    // leaves 20 between them.
    Ui::Rect(row).sizeDelta = {0.0f, 150.0f};
    Ui::Rect(row).pivot = {0.5f, 1.0f};
    Engine::ScrollView& rowView = Ui::ScrollArea(row, false, 0.0f);
    rowView.movementType = Engine::ScrollView::MovementType::ELASTIC;
    GameObject& rowContent = *rowView.content->gameObject();
    auto* layout = row.AddComponent<Tolvik::UI::Scroll::HorizontalItemLayout>();
    // Tiles are 120 wide, so a step of 140 leaves 20 between them. The visibility margin below is
    // one such step, so look at both when the tile size changes.
    layout->spacing = 140.0f;
    layout->margin = 80.0f;
    auto* tiles = row.AddComponent<GalleryLevelTiles>();
    // The tiles go into the scrolled content, not into the row itself, so that they move with it.
    tiles->parent = &rowContent;
    // Only the address is kept, for tiles made later while the row is scrolled.
    tiles->style = &style;
    auto* scroll = row.AddComponent<Tolvik::UI::Scroll::DynamicScroll>();
    scroll->scrollView = &rowView;
    scroll->content = rowView.content;
    scroll->itemLayout = layout;
    scroll->instantiator = tiles;
    scroll->visibilityMargin = 140.0f;
    scroll->movementThreshold = 30.0f;
    levels = scroll;

    // A vertical list: a wrapped paragraph, then rows.
    GameObject& list = Ui::Stretched(area, "List", {0.0f, 170.0f, 0.0f, 0.0f});
    Ui::Panel(list, style.Color("panelShade"), style.badgeRadius).raycastTarget = false;
    // The content's height: 420 for the paragraph, which is 400 high and starts 20 down, and 90
    // for each of ten rows, 1320 in all. It does not grow by itself, so another row needs a change
    // here too.
    Engine::ScrollView& listView = Ui::ScrollArea(list, true, 420.0f + 10 * 90.0f);
    GameObject& content = *listView.content->gameObject();
    GameObject& paragraph = Ui::Region(content, "Paragraph", {0.0f, 1.0f}, {1.0f, 1.0f});
    Ui::Rect(paragraph).sizeDelta = {-40.0f, 400.0f};
    Ui::Rect(paragraph).pivot = {0.5f, 1.0f};
    Ui::Rect(paragraph).anchoredPosition = {0.0f, -20.0f};
    Engine::Text& words =
        Ui::FittedLabel(paragraph, style, texts.Get("wrappedParagraph", "en"), style.captionSize,
                        style.smallSize * 3 / 4, style.Color("text"), TextAnchor::UPPER_LEFT);
    words.lineSpacing = 1.1f;
    const char* rowIcons[] = {Sprites::STAR, Sprites::COIN, Sprites::HINT, Sprites::LOCK,
                              Sprites::PLAY};
    for (int i = 0; i < 10; ++i) {
        GameObject& line =
            Ui::Region(content, "Row " + std::to_string(i + 1), {0.0f, 1.0f}, {1.0f, 1.0f});
        Ui::Rect(line).sizeDelta = {-40.0f, 80.0f};
        Ui::Rect(line).pivot = {0.5f, 1.0f};
        // Rows are 80 high and 90 apart, from 430 down. The last one, with i at 9, starts at 1240
        // and ends at 1320, exactly the end of the content.
        Ui::Rect(line).anchoredPosition = {0.0f, -430.0f - 90.0f * static_cast<float>(i)};
        Ui::Panel(line, style.Color("panel"), style.badgeRadius).raycastTarget = false;
        // Five icons for ten rows, so row 6 shows the star again. The 5 must match the length of
        // rowIcons.
        const char* sprite = rowIcons[i % 5];
        Ui::Icon(Ui::Placed(line, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {16.0f, 0.0f}), sprite,
                 HasOwnColours(sprite) ? Engine::Color(1.0f) : style.Color("panelDark"));
        Ui::Label(Ui::Stretched(line, "Label", {90.0f, 0.0f, 16.0f, 0.0f}), style,
                  "Row " + std::to_string(i + 1), style.captionSize, style.Color("text"),
                  TextAnchor::MIDDLE_LEFT);
    }
}

void Languages(GameObject& body, const UiStyle& style, const GalleryTexts& texts) {
    GameObject& area =
        Section(body, style, "Languages", {0.5f, 0.0f}, {1.0f, 0.5f}, {0.64f, 0.0f}, {1.0f, 1.0f});
    const auto& languages = Tolvik::Utilities::Core::Language::ALL();
    // The area is divided by the number of languages, so a new one needs no change here but makes
    // each line thinner. With an empty list the loop does not run, and Cell is not asked to divide
    // by 0.
    const int rows = static_cast<int>(languages.size());
    for (int i = 0; i < rows; ++i) {
        const std::string code = languages[static_cast<std::size_t>(i)]->isoCode;
        GameObject& line = Cell(area, "Line " + code, 0, i, 1, rows, 1.0f);
        // Tall screens stack the language's name over its sample; wide ones set them side by side.
        Engine::Text& name = Ui::FittedLabel(
            Ui::Responsive(line, "Name", {0.0f, 0.55f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.4f, 1.0f}),
            style, texts.Get("languageName", code), 34, 10, style.Color("textMuted"),
            TextAnchor::MIDDLE_LEFT);
        name.fontStyle = Engine::FontStyle::BOLD;
        // Each label carries its own language, because this section shows them all at once and no
        // single current language would fit.
        name.language = code;
        // Keeps the name on one line when it is wider than its part; the sample is treated the
        // same way.
        name.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
        // On a wide screen the sample starts at 0.42, just right of the name, which ends at 0.4.
        // On a tall one it takes the lower 0.6 of the line.
        Engine::Text& sample = Ui::FittedLabel(
            Ui::Responsive(line, "Sample", {0.0f, 0.0f}, {1.0f, 0.6f}, {0.42f, 0.0f}, {1.0f, 1.0f}),
            style, texts.Get("freeHintQuestion", code), 34, 10, style.Color("text"),
            TextAnchor::MIDDLE_LEFT);
        sample.language = code;
        sample.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    }
}

GalleryPopup& Popup(GameObject& canvas, const UiStyle& style) {
    GameObject& menu = Ui::MenuRoot(canvas, "Popup");
    auto* popup = menu.AddComponent<GalleryPopup>();
    // Marks this menu as one that is shown with the veil behind it; the veil itself belongs to
    // Menus.
    popup->veil = true;
    GameObject& panel = Ui::Placed(menu, "Panel", {0.5f, 0.5f}, {820.0f, 560.0f});
    Ui::Panel(panel, style.Color("panel"), style.panelRadius);
    Ui::Label(Ui::Placed(panel, "Title", {0.5f, 1.0f}, {740.0f, 100.0f}, {0.0f, -30.0f}), style,
              "Transitions", style.headingSize, style.Color("text"))
        .fontStyle = Engine::FontStyle::BOLD;
    // The insets keep the text clear of its neighbours: 140 at the top for a title 100 high set 30
    // down, and 180 at the bottom for a button 120 high set 40 up.
    Ui::FittedLabel(Ui::Stretched(panel, "Text", {50.0f, 140.0f, 50.0f, 180.0f}), style,
                    "A second menu: it grew in while the veil faded in behind it, and the "
                    "gallery left the screen. OK or Esc plays the same transition backwards.",
                    style.captionSize, style.smallSize, style.Color("text"),
                    TextAnchor::UPPER_CENTER);
    Engine::Button& close =
        Ui::TextButton(panel, "Close", style, "OK", {0.5f, 0.0f}, {260.0f, 120.0f}, {0.0f, 40.0f});
    // Must be set before this returns: BuildGallery attaches the way back to this very pointer.
    popup->optionalBackButton = &close;
    return *popup;
}

// Builds the whole scene under one canvas. The menus come first and the Menus component last,
// since it needs the veil, the page and the pop-up. The style must outlive the scene, because the
// level tiles keep its address; the texts are needed just during the call.
void BuildGallery(Engine::Scene& scene, const UiStyle& style, const GalleryTexts& texts) {
    GameObject& canvas = *scene.CreateObject("Canvas");
    Ui::CanvasOn(canvas, style);
    Engine::Image& veil = Ui::Veil(canvas, style);
    auto* stock = canvas.AddComponent<GalleryStock>();

    GameObject& page = Ui::MenuRoot(canvas, "Gallery");
    auto* gallery = page.AddComponent<GalleryPage>();
    Ui::Panel(page, style.Color("backdrop"), 0.0f).raycastTarget = false;

    GameObject& header = Ui::Region(page, "Header", {0.0f, 1.0f}, {1.0f, 1.0f});
    // The header is 150 high and starts 10 below the top edge, so it ends at 160; the body below
    // begins at 170.
    Ui::Rect(header).sizeDelta = {-40.0f, 150.0f};
    Ui::Rect(header).pivot = {0.5f, 1.0f};
    Ui::Rect(header).anchoredPosition = {0.0f, -10.0f};
    // The right inset of 330 keeps the title off the two round buttons, each 130 wide and set 170
    // apart.
    Ui::FittedLabel(Ui::Stretched(header, "Title", {20.0f, 0.0f, 330.0f, 0.0f}), style,
                    texts.Get("title", "en"), style.titleSize, style.captionSize,
                    style.Color("textOnDark"), TextAnchor::MIDDLE_LEFT)
        .fontStyle = Engine::FontStyle::BOLD;
    Engine::Button& info = Ui::RoundButton(header, "Transitions", style, Sprites::NEXT,
                                           {1.0f, 0.5f}, {-170.0f, 0.0f}, "primary", 130.0f);
    Engine::Button& quit = Ui::RoundButton(header, "Close", style, Sprites::CLOSE, {1.0f, 0.5f},
                                           {0.0f, 0.0f}, "danger", 130.0f);
    quit.onClick.Add([] { Engine::Application::Quit(); });
    // As the first page's back button, this makes going back from the gallery the same as closing
    // the program.
    gallery->optionalBackButton = &quit;

    GameObject& body = Ui::Stretched(page, "Body", {14.0f, 170.0f, 14.0f, 14.0f});
    Icons(body, style, texts);
    Widgets(body, style, texts, *stock);
    // Filled in by ScrollViews and then handed to the page, which uses it in Start.
    Tolvik::UI::Scroll::DynamicScroll* levels = nullptr;
    ScrollViews(body, style, texts, levels);
    gallery->levels = levels;
    Languages(body, style, texts);

    GalleryPopup& popup = Popup(canvas, style);

    auto* menus = canvas.AddComponent<Menus>();
    menus->veil = &veil;
    menus->veilColor = style.Color("veil");
    menus->currentMenu = gallery;
    menus->defaultTransition = style.Transition("default");
    // Into the pop-up it grows over the veil; out of it the same, backwards.
    menus->customTransitions.push_back({nullptr, &popup, true, style.Transition("overlay")});
    // The handler holds Refs and tests both at the tap, so it does nothing once the menus or the
    // pop-up are gone.
    info.onClick.Add(
        [menus = Engine::Ref<Menus>(menus), popup = Engine::Ref<GalleryPopup>(&popup)] {
            if (menus && popup) {
                menus->Transition(*popup);
            }
        });
    popup.optionalBackButton->onClick.Add([menus = Engine::Ref<Menus>(menus)] {
        if (menus) {
            // The pop-up names no menu to return to. The button in the gallery's header is the one
            // way into it here, so the previous menu is the gallery.
            menus->TransitionToPrevious();
        }
    });
}

}  // namespace

// The style and the texts are read before the scene is registered, so an exception from either
// leaves no half-made scene behind.
void LoadGalleryScene(Engine::Scene& scene, const Engine::ResourceFolder& resources) {
    auto style = LoadUiStyle(resources);
    // Shared and const, so that the builder below can own the texts together with this function
    // and cannot change them.
    auto texts = std::make_shared<const GalleryTexts>(
        GalleryTexts{Tolvik::Assets::Texts::Core::TextAssets::Load(resources)});
    // The builder captures both pointers by value: they stay alive after this function returns,
    // and building the scene again reads no files.
    scene.RegisterScene(GALLERY_SCENE_NAME, [style, texts](Engine::Scene& target) {
        BuildGallery(target, *style, *texts);
    });
    // The scene is found by its name, so it has to be registered first.
    scene.LoadScene(GALLERY_SCENE_NAME);
}

}  // namespace App
