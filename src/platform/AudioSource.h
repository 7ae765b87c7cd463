#pragma once

// A sound source on a scene object, and the output a backend plays its sounds through.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace Engine {

class AudioSource;

// What a backend does with the sources' requests. Clips are named; the backend looks them
// up. Without an output (the headless backend) nothing is heard.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // One more sound of the source, on top of what it plays; silent while it is muted.
    virtual void PlayOneShot(const AudioSource& source, const std::string& clip) = 0;
    // The source's own clip from its start, looping when the source loops.
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // The mute flag changed: what the source plays falls silent or is heard again.
    virtual void MuteChanged(const AudioSource& source) = 0;
    // The source is going; nothing may refer to it afterwards.
    virtual void Forget(const AudioSource& source) = 0;
};

// Like a phone engine's sound source: one-shot clips overlap, a muted source still "plays"
// them silently, and its own clip can play on a loop. The source keeps a short history of
// the one-shots asked for (muted ones too), so tests and tools can see what was played.
class AudioSource : public Component {
  public:
    // The output every source plays through; empty (the default) is silence.
    static void SetOutput(std::shared_ptr<AudioOutput> output);
    static AudioOutput* Output();

    static constexpr std::size_t HISTORY_LENGTH = 64;

    // The source's own clip (the music, say), played by Play().
    std::string clip;
    bool loop = false;
    // Plays the clip at the source's Start, after every component has read its settings.
    bool playOnStart = false;

    void Start() override;
    void OnDestroy() override;

    void PlayOneShot(const std::string& oneShot);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    bool IsMuted() const { return mute; }
    void SetMute(bool muted);

    // The latest one-shots asked for, oldest first, at most HISTORY_LENGTH.
    const std::deque<std::string>& History() const { return history; }
    std::size_t PlayCount() const { return playCount; }
    void ClearHistory() { history.clear(); }

  private:
    bool mute = false;
    bool playing = false;
    std::deque<std::string> history;
    std::size_t playCount = 0;
};

}  // namespace Engine
