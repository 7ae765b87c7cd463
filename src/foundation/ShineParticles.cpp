// The shine's timer and its sparkles.
#include "foundation/ShineParticles.h"

#include <stdexcept>

#include "foundation/FormatFloat.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Services.h"

namespace Tolvik::Particles {

void ShineParticles::Start() {
    // Every interval is drawn from the span, so a span that reaches 0 could one day draw an
    // interval of 0, and a timer of no length would make sparkles without end.
    if (timeBetween.Min() <= 0.0f) {
        throw std::invalid_argument("Invalid duration: " + Tolvik::FormatFloat(timeBetween.Min()));
    }
    timer = Timers::ProgressTimer::Instant(timeBetween.Randomize(),
                                           Data::Curves::Core::Curve::LINEAR());
    if (const auto* rect = GetComponent<Engine::RectTransform>()) {
        bounds = rect->GetRect().Size();
    }
}

void ShineParticles::Update(float dt) {
    if (emitting) {
        DoUpdate(dt);
    }
}

void ShineParticles::DoUpdate(float time) {
    if (!timer) {
        return;
    }
    timer->Update(time);
    while (timer->IsDone()) {
        const float overrun = timer->GetSpillTime();
        timer->RestartWithNewDuration(timeBetween.Randomize());
        Engine::RandomSource& random = *Engine::Services::Current().random;
        const float x = (random.Value() - 0.5f) * bounds.x;
        const float y = (random.Value() - 0.5f) * bounds.y;
        if (particle) {
            Engine::GameObject* sparkle = Instantiate(particle, gameObject());
            sparkle->transform().SetLocalPosition({x, y, 0.0f});
        }
        // The overrun goes into the next interval at once.
        timer->Update(overrun);
    }
}

}  // namespace Tolvik::Particles
