#pragma once

// An audio output that keeps every request, with whether its source was muted, so tests can
// tell a clip heard from a clip played silently. Header-only.

#include <string>
#include <vector>

#include "platform/AudioSource.h"

namespace TestSupport {

class RecordingAudioOutput : public Engine::AudioOutput {
  public:
    struct Request {
        std::string clip;
        bool muted;
    };

    void PlayOneShot(const Engine::AudioSource& source, const std::string& clip) override {
        requests.push_back({clip, source.IsMuted()});
    }
    void Play(const Engine::AudioSource& source) override {
        requests.push_back({"play " + source.clip, source.IsMuted()});
    }
    void Stop(const Engine::AudioSource& source) override {
        requests.push_back({"stop " + source.clip, source.IsMuted()});
    }
    void MuteChanged(const Engine::AudioSource& source) override {
        requests.push_back({source.IsMuted() ? "mute" : "unmute", source.IsMuted()});
    }
    void Forget(const Engine::AudioSource& /*source*/) override {}

    // The one-shots that would be heard, in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const Request& r : requests) {
            if (!r.muted && r.clip.find(' ') == std::string::npos && r.clip != "unmute") {
                heard.push_back(r.clip);
            }
        }
        return heard;
    }

    std::vector<Request> requests;
};

// Installs a recording output for the lifetime of the scope.
class ScopedRecordingAudio {
  public:
    ScopedRecordingAudio() : output(std::make_shared<RecordingAudioOutput>()) {
        Engine::AudioSource::SetOutput(output);
    }
    ~ScopedRecordingAudio() { Engine::AudioSource::SetOutput(nullptr); }
    ScopedRecordingAudio(const ScopedRecordingAudio&) = delete;
    ScopedRecordingAudio& operator=(const ScopedRecordingAudio&) = delete;

    RecordingAudioOutput& operator*() const { return *output; }
    RecordingAudioOutput* operator->() const { return output.get(); }

  private:
    std::shared_ptr<RecordingAudioOutput> output;
};

}  // namespace TestSupport
