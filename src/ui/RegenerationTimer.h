// The countdown to the refill of a regenerating item (the free hints): shown while the stock is
// empty, it tops the stock up when the time has come, and can flash to draw the eye.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/Transformations.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}
namespace Tolvik::Progress {
class AbstractProgress;
}
namespace Tolvik::Assets::Texts::Components {
class LocalizedTemplateText;
}

namespace Tolvik::Items {

class RegeneratingItem;

// On the countdown's object, which is scaled to show and hide it. The text widget is there or
// below it; a LocalizedTemplateText beside it ("Next free hint in {0}") takes the time as its
// value, and without one the widget shows the time alone.
class RegenerationTimer : public Engine::Component {
  public:
    std::shared_ptr<RegeneratingItem> item;
    Engine::Ref<Progress::AbstractProgress> progress;
    UI::Core::TransformationsDefinition highlightTransformationsDefinition;

    void Awake() override;
    void Update(float dt) override;

    // Shown only while the stock is empty; an empty stock without a depletion moment gets one
    // now (and is stored), so the countdown always has an end.
    void Refresh();
    // Plays the highlight, replacing one that runs.
    void Highlight();

    bool IsActive() const { return active; }
    std::int64_t GetCompletedTime() const { return completedTime; }
    const std::optional<UI::Core::Transformations>& GetHighlightTransformations() const {
        return highlightTransformations;
    }

  private:
    void ShowTime(std::int64_t seconds);

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Assets::Texts::Components::LocalizedTemplateText> templateText;
    std::int64_t completedTime = 0;
    std::int64_t previousSecondsRemaining = -1;
    bool active = false;
    std::optional<UI::Core::Transformations> highlightTransformations;
};

}  // namespace Tolvik::Items
