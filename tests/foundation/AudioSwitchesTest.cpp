// The effects and music switches: what a stored preference means at creation, what toggling
// stores, music sources that follow the first, and a button's click sound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/ButtonAudio.h"
#include "foundation/Fx.h"
#include "foundation/Music.h"
#include "foundation/PrefConstants.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/RecordingAudioOutput.h"
#include "support/TestServices.h"

namespace {

using Tolvik::Constants::PrefConstants;

enum class Switch { FX, MUSIC };

// An empty optional means that the key is absent, which is different from a stored 0.
struct SwitchCase {
    const char* name;
    Switch which;
    std::optional<int> stored;
    int toggles;
    bool enabled;                    // after the toggles
    std::optional<int> storedAfter;  // after the toggles
};

// The services come before the scene, so they are installed before any switch is created and
// outlast the switches on teardown.
class AudioSwitches : public ::testing::Test {
  protected:
    // The switch on an object of its own, with `sources` sound sources.
    Tolvik::UI::State::Enableable& Make(Switch which, int sources = 1) {
        // The sound sources are added before the switch, because Music refuses to be created on an
        // object without one.
        Engine::GameObject* object = scene.CreateObject(which == Switch::FX ? "Fx" : "Music");
        for (int i = 0; i < sources; ++i) {
            object->AddComponent<Engine::AudioSource>();
        }
        if (which == Switch::FX) {
            object->SetTag(Tolvik::Constants::TolvikTags::FX);
            return *object->AddComponent<Tolvik::Audio::Fx>();
        }
        return *object->AddComponent<Tolvik::Audio::Music>();
    }
    static const char* Key(Switch which) {
        return which == Switch::FX ? PrefConstants::KEY_AUDIO_FX_ENABLED
                                   : PrefConstants::KEY_AUDIO_MUSIC_ENABLED;
    }
    std::optional<int> Stored(Switch which) const {
        const auto& preferences = services.services.preferences;
        // Absence is checked on its own, since no number could stand for it: -1 is itself one of
        // the stored values tested.
        if (!preferences->HasKey(Key(which))) {
            return std::nullopt;
        }
        return preferences->GetInt(Key(which), -1);
    }

    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::Scene scene;
};

// Any stored number other than 0 means on, and so does a missing key. Creation only reads, so a 5
// stays a 5 until the first toggle; that one turns the switch off and stores 0.
TEST_F(AudioSwitches, AStoredValueIsReadAtCreationAndEachToggleStoresOneOrZero) {
    const std::vector<SwitchCase> cases = {
        {"effects, first start", Switch::FX, std::nullopt, 0, true, std::nullopt},
        {"music, first start", Switch::MUSIC, std::nullopt, 0, true, std::nullopt},
        {"effects stored 0", Switch::FX, 0, 0, false, 0},
        {"music stored 0", Switch::MUSIC, 0, 0, false, 0},
        {"effects stored 1", Switch::FX, 1, 0, true, 1},
        {"effects stored 5", Switch::FX, 5, 0, true, 5},
        {"music stored 5", Switch::MUSIC, 5, 0, true, 5},
        {"music stored -1", Switch::MUSIC, -1, 0, true, -1},
        {"effects toggled once", Switch::FX, std::nullopt, 1, false, 0},
        {"effects toggled twice", Switch::FX, std::nullopt, 2, true, 1},
        {"music toggled once", Switch::MUSIC, std::nullopt, 1, false, 0},
        {"music toggled twice", Switch::MUSIC, std::nullopt, 2, true, 1},
        {"music stored 0, toggled once", Switch::MUSIC, 0, 1, true, 1},
        {"effects stored 5, toggled once", Switch::FX, 5, 1, false, 0},
    };
    for (const SwitchCase& c : cases) {
        // The cases share one set of preferences, so what the previous case stored has to go
        // before the switch is created.
        services.services.preferences->DeleteKey(Key(c.which));
        if (c.stored) {
            services.services.preferences->SetInt(Key(c.which), *c.stored);
        }
        auto& toggle = Make(c.which);
        for (int i = 0; i < c.toggles; ++i) {
            toggle.ToggleEnabled();
        }
        EXPECT_EQ(toggle.IsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(Stored(c.which), c.storedAfter) << c.name;
        // Mute is the opposite of enabled, and it has to agree with the switch from creation on,
        // even when nothing was toggled.
        for (auto* source : toggle.GetComponents<Engine::AudioSource>()) {
            EXPECT_EQ(source->IsMuted(), !c.enabled) << c.name;
        }
    }
}

// The new state is worked out from the first source and then given to all of them. Flipping each
// source by itself would keep them apart for good.
TEST_F(AudioSwitches, EveryMusicSourceFollowsTheFirstEvenAfterDriftingApart) {
    auto& music = static_cast<Tolvik::Audio::Music&>(Make(Switch::MUSIC, 3));
    const auto& sources = music.GetSoundSources();
    ASSERT_EQ(sources.size(), 3u);
    // The first source is on, so toggling has to mute all three, including the second, which is
    // muted already.
    sources[1]->SetMute(true);  // drifted: on, off, on
    music.ToggleEnabled();
    for (const auto& source : sources) {
        EXPECT_TRUE(source->IsMuted());
    }
    EXPECT_EQ(Stored(Switch::MUSIC), 0);
    // Now the first is off, so toggling has to turn all three on, although the third is on
    // already.
    sources[2]->SetMute(false);  // drifted: off, off, on
    music.ToggleEnabled();
    for (const auto& source : sources) {
        EXPECT_FALSE(source->IsMuted());
    }
    EXPECT_EQ(Stored(Switch::MUSIC), 1);
}

// Switching music off mutes the source and does not stop it, so the track runs on and is not
// started again from the beginning.
TEST_F(AudioSwitches, MutedMusicKeepsPlaying) {
    TestSupport::ScopedRecordingAudio output;
    Engine::GameObject* object = scene.CreateObject("Music");
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->clip = "music";
    source->loop = true;
    source->playOnStart = true;
    auto* music = object->AddComponent<Tolvik::Audio::Music>();
    // The source starts by itself during this frame, so the play request is recorded before the
    // mute.
    scene.Frame(0.016f);
    music->ToggleEnabled();
    scene.Frame(0.016f);
    EXPECT_TRUE(source->IsPlaying());
    // Exactly two requests also rules out a stop or a second start.
    ASSERT_EQ(output->requests.size(), 2u);
    EXPECT_EQ(output->requests[0].clip, "play music");
    EXPECT_EQ(output->requests[1].clip, "mute");
}

TEST_F(AudioSwitches, MusicWithoutASoundSourceIsRefusedAtAssembly) {
    Engine::GameObject* object = scene.CreateObject("Music");
    // The failure comes when the component is added, not later at the first toggle.
    EXPECT_THROW(object->AddComponent<Tolvik::Audio::Music>(), std::logic_error);
}

TEST_F(AudioSwitches, AButtonPlaysItsClickThroughTheEffectsAndIsSilentWhileTheyAreOff) {
    TestSupport::ScopedRecordingAudio output;
    auto& fx = Make(Switch::FX);
    Engine::GameObject* button = scene.CreateObject("Button");
    auto* audio = button->AddComponent<Tolvik::Audio::ButtonAudio>();
    audio->clip = "button";
    ASSERT_EQ(audio->GetFx(), &fx);
    // The listener is kept as a separate function object so that it can still be called once the
    // button is gone.
    const std::function<void()> click = audio->ClickListener();
    click();
    fx.ToggleEnabled();
    click();
    fx.ToggleEnabled();
    click();
    // Three clicks were made, but the middle one fell while the effects were off. The source still
    // counts it as played; it just isn't heard.
    EXPECT_EQ(output->Heard(), (std::vector<std::string>{"button", "button"}));
    EXPECT_EQ(static_cast<Tolvik::Audio::Fx&>(fx).GetSoundSource()->PlayCount(), 3u);
    scene.Destroy(button, Engine::DestroyStrategy::IMMEDIATE);
    EXPECT_NO_THROW(click());  // the listener outlives the button's sound quietly
    // The count stays at 3, so the click after the button's destruction never reached the effects
    // source.
    EXPECT_EQ(static_cast<Tolvik::Audio::Fx&>(fx).GetSoundSource()->PlayCount(), 3u);
}

}  // namespace
