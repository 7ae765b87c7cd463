// The click sound of a button, found through the scene tag of the effects channel.
#include "foundation/ButtonAudio.h"

#include "foundation/Fx.h"
#include "foundation/PrefConstants.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Tolvik::Audio {

void ButtonAudio::Awake() {
    if (Engine::GameObject* holder = GetScene().FindWithTag(Constants::TolvikTags::FX)) {
        fx = holder->GetComponent<Fx>();
    }
}

void ButtonAudio::Trigger() {
    if (Fx* channel = fx.Get()) {
        channel->Play(clip);
    }
}

std::function<void()> ButtonAudio::ClickListener() {
    return [self = Self<ButtonAudio>()] {
        if (ButtonAudio* audio = self.Get()) {
            audio->Trigger();
        }
    };
}

}  // namespace Tolvik::Audio
