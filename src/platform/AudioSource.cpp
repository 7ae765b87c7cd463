// The sound source's requests, recorded and handed to the backend's output when there is one.
#include "platform/AudioSource.h"

#include <utility>

namespace Engine {

namespace {
std::shared_ptr<AudioOutput>& CurrentOutput() {
    // Shared by all sources and empty until SetOutput, which is why each request checks for null
    // before forwarding.
    static std::shared_ptr<AudioOutput> output;
    return output;
}
}  // namespace

void AudioSource::SetOutput(std::shared_ptr<AudioOutput> output) {
    CurrentOutput() = std::move(output);
}

AudioOutput* AudioSource::Output() {
    return CurrentOutput().get();
}

void AudioSource::Start() {
    if (playOnStart) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    // The output is handed sources by reference, so it must drop this one before the object goes
    // away.
    if (auto* output = Output()) {
        output->Forget(*this);
    }
}

void AudioSource::PlayOneShot(const std::string& oneShot) {
    ++playCount;
    history.push_back(oneShot);
    // One entry is added per call, so removing one keeps the limit; playCount goes on counting
    // past it.
    if (history.size() > HISTORY_LENGTH) {
        history.pop_front();
    }
    if (auto* output = Output()) {
        output->PlayOneShot(*this, oneShot);
    }
}

void AudioSource::Play() {
    // Tracks the last Play or Stop request; a clip reaching its end doesn't clear it here.
    playing = true;
    if (auto* output = Output()) {
        output->Play(*this);
    }
}

void AudioSource::Stop() {
    playing = false;
    if (auto* output = Output()) {
        output->Stop(*this);
    }
}

void AudioSource::SetMute(bool muted) {
    // The output hears only of real changes.
    if (muted == mute) {
        return;
    }
    mute = muted;
    if (auto* output = Output()) {
        output->MuteChanged(*this);
    }
}

}  // namespace Engine
