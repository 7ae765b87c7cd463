// A bar that fills with a task's progress, never showing a started task as empty or an
// unfinished one as full.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::State {

class ProgressBar : public Engine::Component {
  public:
    // Stretched horizontally by its local x scale.
    Engine::Ref<Engine::GameObject> fill;
    float minimumIfGtZero = 0.05f;
    float maximumIfLtOne = 0.95f;

    void SetProgress(int progress, int total);
    void SetFill(float f);
};

}  // namespace Tolvik::UI::State
