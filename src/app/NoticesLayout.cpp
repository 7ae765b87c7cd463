// The save notices' scene description: a dark note with the text of the records.
#include "app/NoticesLayout.h"

#include "app/UiTemplates.h"
#include "app/MenuContext.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/ProgressNotices.h"

namespace App::Layouts {

namespace {

// Builds the two save notices as tappable notes on the canvas and hands them to one
// ProgressNotices component. That component is added first because each note's click needs it.
// Both notes share one place and size and differ in object name and text key, and a tap passes the
// tapped note to Dismiss. The progress is read at once, so it has to be in the parts before the
// layout runs.
Engine::GameObject& Notice(Engine::GameObject& canvas, const MenuContext& context,
                           const std::string& name, const std::string& key,
                           Game::UI::Common::ProgressNotices& notices) {
    const UiStyle& style = context.style;
    Engine::GameObject& note =
        Ui::Placed(canvas, name, {0.5f, 1.0f}, {860.0f, 176.0f}, {0.0f, -330.0f});
    // A wide window has the outcome cards up to near its top edge: the notice goes above them.
    InLandscape(note, {0.5f, 1.0f}, {0.0f, -6.0f});
    Engine::Image& plate = Ui::Panel(note, style.Color("panelDark"), style.panelRadius);
    plate.color.a = 0.95f;
    LocalizedLabel(Ui::Stretched(note, "Text", {40.0f, 24.0f, 40.0f, 24.0f}), context, key,
                   style.bodySize - 4, 26, style.Color("textOnDark"));
    auto* button = note.AddComponent<Engine::Button>();
    button->targetGraphic = &plate;
    // The click keeps Refs and tests both before use, so a tap does nothing once the notices
    // component or the note is gone.
    button->onClick.Add([notices = Engine::Ref<Game::UI::Common::ProgressNotices>(&notices),
                         object = Engine::Ref<Engine::GameObject>(&note)] {
        if (notices && object) {
            notices->Dismiss(*object);
        }
    });
    return note;
}

}  // namespace

void NoticesLayout(MenuContext& context) {
    auto* notices = context.canvas.AddComponent<Game::UI::Common::ProgressNotices>();
    notices->progress = context.parts.progress;
    notices->shownSeconds = context.look.noticeSeconds;
    notices->unreadableSavesNotice =
        &Notice(context.canvas, context, "Unreadable Saves Notice", "notices.unreadableSaves",
                *notices);
    notices->saveFailedNotice =
        &Notice(context.canvas, context, "Save Failed Notice", "notices.saveFailed", *notices);
}

}  // namespace App::Layouts
