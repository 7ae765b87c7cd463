// When the save notices come and go.
#include "ui/ProgressNotices.h"

#include "platform/GameObject.h"
#include "progress/Progress.h"

namespace Game::UI::Common {

void ProgressNotices::Awake() {
    RequireWired(progress.IsAlive(), "ProgressNotices", "the Progress");
    RequireWired(unreadableSavesNotice.IsAlive(), "ProgressNotices", "the unreadable-saves notice");
    RequireWired(saveFailedNotice.IsAlive(), "ProgressNotices", "the failed-save notice");
    unreadableSavesNotice->SetActive(false);
    saveFailedNotice->SetActive(false);
}

void ProgressNotices::Start() {
    if (progress->StartedWithUnreadableFiles()) {
        Show(unreadableSavesNotice.Get(), unreadable);
    }
}

void ProgressNotices::Show(Engine::GameObject* notice, Shown& state) {
    state.shown = true;
    state.secondsLeft = shownSeconds;
    notice->SetActive(true);
}

void ProgressNotices::Tick(Engine::GameObject* notice, Shown& state, float dt) {
    if (!notice->ActiveSelf()) {
        return;
    }
    state.secondsLeft -= dt;
    if (state.secondsLeft <= 0.0f) {
        notice->SetActive(false);
    }
}

void ProgressNotices::Update(float dt) {
    if (!saveFailed.shown && progress->HasSaveFailed()) {
        Show(saveFailedNotice.Get(), saveFailed);
    }
    Tick(unreadableSavesNotice.Get(), unreadable, dt);
    Tick(saveFailedNotice.Get(), saveFailed, dt);
}

void ProgressNotices::Dismiss(Engine::GameObject& notice) {
    notice.SetActive(false);
}

}  // namespace Game::UI::Common
