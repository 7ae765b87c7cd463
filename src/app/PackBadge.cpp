// The pack badge: the disc, the ring behind it, and its two groups of decorations.
#include "app/PackBadge.h"

#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "app/MenuContext.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/LevelPackGraphics.h"

namespace App::Layouts {

using Engine::GameObject;

// Builds a badge whose parts scale with `diameter` and stores them in a LevelPackGraphics, which
// it returns for the menu to drive. `position` is the badge's centre, measured from the middle of
// the parent's top edge. The ring is a full disc with the smaller coloured one laid over it, so
// only a rim shows: for a diameter of 190 it is 17.1 wide and the whole badge 224.2. The marks
// hang on two group objects so that each set can be switched as a whole.
Game::UI::Common::LevelPackGraphics& PackBadge(GameObject& parent, const MenuContext& context,
                                               const glm::vec2& position, float diameter) {
    const UiStyle& style = context.style;
    const float ringWidth = diameter * 0.09f;
    GameObject& badge = Ui::Placed(parent, "Pack Badge", {0.5f, 1.0f},
                                   {diameter + 2 * ringWidth, diameter + 2 * ringWidth}, position,
                                   {0.5f, 0.5f});
    auto* graphics = badge.AddComponent<Game::UI::Common::LevelPackGraphics>();
    GameObject& ring = Ui::Stretched(badge, "Ring");
    graphics->ring = &Ui::Panel(ring, style.Color("star"), diameter * 0.5f + ringWidth);
    GameObject& disc = Ui::Stretched(badge, "Circle", glm::vec4(ringWidth));
    graphics->circle = &Ui::Panel(disc, style.Color("primary"), diameter * 0.5f);
    graphics->numberText =
        &Ui::Label(Ui::Stretched(disc, "Number"), style, "", static_cast<int>(diameter * 0.5f),
                   style.Color("textOnDark"));

    GameObject& opened = *badge.CreateChild("Opened");
    // The result is dropped: the call is made for what it does to the bare child, which the marks
    // below are anchored to.
    Ui::Rect(opened);
    const float mark = diameter * 0.42f;
    Ui::Icon(Ui::Placed(opened, "New", {1.0f, 1.0f}, {mark, mark}, {mark * 0.75f, mark * 0.3f}),
             Sprites::NEW_BADGE);
    graphics->unlockedGroup = &opened;

    GameObject& completed = *badge.CreateChild("Completed");
    Ui::Rect(completed);
    const float star = diameter * 0.34f;
    // Offsets from the group's centre as fractions of the diameter: at 190 the middle star is
    // 117.8 down, the outer two 117.8 to the sides and 79.8 down.
    const glm::vec2 places[] = {{-0.62f, -0.42f}, {0.0f, -0.62f}, {0.62f, -0.42f}};
    for (const glm::vec2& place : places) {
        Ui::Icon(Ui::Placed(completed, "Star", {0.5f, 0.5f}, {star, star}, place * diameter),
                 Sprites::STAR);
    }
    graphics->completedGroup = &completed;
    return *graphics;
}

}  // namespace App::Layouts
