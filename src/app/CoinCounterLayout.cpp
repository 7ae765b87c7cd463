// The coin counter's scene description: a coin and the balance on a dark plate, top right.
#include "app/CoinCounterLayout.h"

#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "app/MenuContext.h"
#include "foundation/EditorCurve.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/CoinInventory.h"
#include "ui/Expenditure.h"

namespace App::Layouts {

// Reads progress and fx from context.parts, so both must be set before this runs, and stores the
// two components it makes there for later code.
void CoinCounterLayout(MenuContext& context) {
    const UiStyle& style = context.style;
    const InGameLook& look = context.look;
    constexpr float MARGIN = 40.0f;
    Engine::GameObject& counter =
        Ui::Placed(context.canvas, "Coin Counter", {1.0f, 1.0f}, {270.0f, 110.0f},
                   {-MARGIN, -MARGIN - 20.0f});
    Engine::Image& plate = Ui::Panel(counter, style.Color("panelDark"), 55.0f);
    plate.color.a = 0.85f;
    // Keeps the plate from taking touches meant for what lies under it.
    plate.raycastTarget = false;
    Ui::Icon(Ui::Placed(counter, "Coin", {0.0f, 0.5f}, {84.0f, 84.0f}, {14.0f, 0.0f}),
             Sprites::COIN);
    Engine::GameObject& amount =
        Ui::Placed(counter, "Amount", {1.0f, 0.5f}, {160.0f, 90.0f}, {-22.0f, 0.0f});
    Engine::Text& text = Ui::FittedLabel(amount, style, "", style.headingSize, 28,
                                         style.Color("star"), Engine::TextAnchor::MIDDLE_RIGHT);
    // A balance wider than its 160-unit box runs past the edge instead of wrapping. As the text is
    // aligned right, it grows to the left, towards the coin.
    text.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;

    auto* inventory = counter.AddComponent<Game::UI::Common::CoinInventory>();
    inventory->progress = context.parts.progress;
    inventory->fx = context.parts.fx;
    inventory->amountText = &text;
    // The moves in and out share this eased curve, while the count uses a straight line so that
    // the number changes at an even rate. Only the count is given the linger time.
    const auto smooth = Tolvik::Data::Curves::Core::EditorCurve::EaseInOut(0, 0, 1, 1);
    inventory->inCurve = {smooth, 0.0f, look.coinCounterInSeconds, 0.0f};
    inventory->countCurve = {Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1), 0.0f,
                             look.coinCounterCountSeconds, look.coinCounterLingerSeconds};
    inventory->outCurve = {smooth, 0.0f, look.coinCounterOutSeconds, 0.0f};
    // The resting height is read back from the placed object, so changing the offset above shifts
    // the whole span with it. With a rest of -60 and a drop of 30, the span is -90 to -60.
    const float rest = Ui::Rect(counter).anchoredPosition.y;
    inventory->ySpan = {rest - look.coinCounterDropUnits, rest};
    context.parts.coinInventory = inventory;

    // Sits on the canvas rather than on the counter, and is made last because it needs the
    // inventory created above.
    auto* spending = context.canvas.AddComponent<Game::Coins::Expenditure>();
    spending->progress = context.parts.progress;
    spending->coinInventory = inventory;
    spending->fx = context.parts.fx;
    context.parts.expenditure = spending;
}

}  // namespace App::Layouts
