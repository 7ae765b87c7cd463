// The free-hint countdown: the refill when it is due, the time left rounded up to the second,
// and the highlight.
#include "ui/RegenerationTimer.h"

#include <algorithm>

#include "foundation/Times.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "progress/AbstractProgress.h"
#include "progress/RegeneratingItem.h"
#include "ui/LocalizedTemplateText.h"

namespace Tolvik::Items {

using Data::Time::Times;

void RegenerationTimer::Awake() {
    RequireWired(item != nullptr, "RegenerationTimer", "the regenerating item");
    RequireWired(progress.IsAlive(), "RegenerationTimer", "the progress");
    text = GetComponentInChildren<Engine::Text>(true);
    templateText = GetComponentInChildren<Assets::Texts::Components::LocalizedTemplateText>(true);
    RequireWired(text.IsAlive() || templateText.IsAlive(), "RegenerationTimer",
                 "a Text on its object or below");
    Refresh();
}

void RegenerationTimer::Refresh() {
    active = !progress->HasRemaining(*item);
    transform().SetLocalScale(glm::vec3(active ? 1.0f : 0.0f));
    if (!active) {
        return;
    }
    if (!item->HasDepletedTime()) {
        progress->SetDepleted(*item);
    }
    completedTime = item->GetRegenerationTime();
}

void RegenerationTimer::Highlight() {
    highlightTransformations = highlightTransformationsDefinition.Instantiate(*gameObject());
}

void RegenerationTimer::ShowTime(std::int64_t seconds) {
    const std::string time = Times::ToHmsText(seconds);
    if (auto* localized = templateText.Get()) {
        localized->Populate({time});
    } else {
        text->text = time;
    }
}

void RegenerationTimer::Update(float dt) {
    // The refill falls due whether or not the countdown is shown.
    if (item->Remaining() == 0 && item->HasDepletedTime() &&
        Times::Now() >= item->GetRegenerationTime()) {
        progress->TopUp(*item);
        Refresh();
    }
    if (active) {
        // Whole seconds rounded up: with 0.4 s left it reads 1, with exactly 2:05 left 2:05.
        const std::int64_t ticks =
            std::max<std::int64_t>(0, Times::RemainingTicksTo(completedTime));
        const std::int64_t seconds =
            ticks / Times::TICKS_PER_SECOND + (ticks % Times::TICKS_PER_SECOND != 0 ? 1 : 0);
        if (seconds != previousSecondsRemaining) {
            ShowTime(seconds);
            previousSecondsRemaining = seconds;
        }
    }
    if (highlightTransformations) {
        highlightTransformations->Update(dt);
        if (highlightTransformations->IsDone()) {
            highlightTransformations.reset();
        }
    }
}

}  // namespace Tolvik::Items
