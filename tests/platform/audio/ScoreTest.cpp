// The music notation, its MIDI file, and the shipped music: a loop of a minute or more that
// FluidSynth plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/MidiRenderer.h"
#include "platform/audio/MidiWriter.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundAssetError.h"
#include "platform/audio/SoundBank.h"

namespace {

// Writes each note as key@start+length with a space after it, so that a whole track compares as
// one string. %g drops trailing zeros: key 58 at beat 2 for half a beat becomes "58@2+0.5 ".
std::string Keys(const Audio::Track& track) {
    std::string text;
    for (const Audio::Note& n : track.notes) {
        char cell[64];
        std::snprintf(cell, sizeof cell, "%d@%g+%g ", n.key, n.startBeats, n.lengthBeats);
        text += cell;
    }
    return text;
}

TEST(Score, ReadsNotesChordsRestsCarriedLengthsAndRepeats) {
    const Audio::Score score = Audio::ReadScore(R"(
        tempo 120   # two beats a second
        meter 3/4
        track tune
        program 73
        velocity 90
        C4:1 D#4 Bb3:1/2 r:1/2 | ( [F3 A3]:3/2 r )x2 |
        track low
        hold 2
        F2:3 | r:6 |
    )",
                                                "music.txt");
    EXPECT_EQ(score.tempoBpm, 120.0);
    EXPECT_EQ(score.BeatsPerBar(), 3.0);
    // The first bar takes 1 + 1 + 1/2 + 1/2 = 3 beats, as D#4 carries the length of C4. The group
    // takes 3/2 for the chord and 3/2 carried to the rest, and plays twice: 3 + 3 + 3 = 9.
    EXPECT_EQ(score.lengthBeats, 9.0);
    // At 120 beats a minute a beat lasts half a second.
    EXPECT_EQ(score.LengthSeconds(), 4.5);
    ASSERT_EQ(score.tracks.size(), 2u);
    EXPECT_EQ(score.tracks[0].program, 73);
    // The notes of a chord share one start. The group's second pass repeats them 3 beats later, at
    // 6 instead of 3.
    EXPECT_EQ(Keys(score.tracks[0]), "60@0+1 63@1+1 58@2+0.5 53@3+1.5 57@3+1.5 53@6+1.5 57@6+1.5 ");
    EXPECT_EQ(score.tracks[0].notes[0].velocity, 90);
    // Hold stretches the sounding length from 3 to 6 beats but not the position: the rest still
    // begins at beat 3, which makes this track 9 beats long like the first.
    EXPECT_EQ(Keys(score.tracks[1]), "41@0+6 ");  // held twice its length
    EXPECT_EQ(score.tracks[1].channel, 1);
}

TEST(Score, AMistakeNamesTheAssetAndItsLine) {
    // Each text has one mistake, paired with a part of its message. Without a meter line a bar has
    // 4 beats, so the first case closes its bar one beat early. C10 would be key 132, above the
    // MIDI limit of 127.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"track a\nC4:1 D4:1 E4:1 |", "line 2: bar line at beat 3"},
        {"C4:1", "line 1: notes before the first track"},
        {"track a\nH4:1", "line 2: not a note"},
        {"track a\nC4:0", "line 2: not a length in beats: 0"},
        {"track a\nC4:4\ntrack b\nC4:2", "track b lasts 2"},
        {"track a\n( C4:1 )", "line 2: a group ends without a repeat count"},
        {"track a\n( C4:4", "a '(' is not closed"},
        {"track a\n[C4 E4", "line 2: a chord without ']'"},
        {"tempo fast", "line 1: tempo is not a number"},
        {"", "no track"},
        {"track a\nC10:1", "note out of the MIDI range"},
    };
    // A text that is read without an error reaches ADD_FAILURE; the prefix check then ties the
    // message to the asset name passed in.
    for (const auto& [text, problem] : cases) {
        try {
            Audio::ReadScore(text, "sounds/music.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Audio::SoundAssetError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("sounds/music.txt: ", 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
}

TEST(MidiWriter, WritesAFormatOneFileWithATempoTrackAndTracksThatEndWithTheLoop) {
    const Audio::Score score = Audio::ReadScore("tempo 60\ntrack a\nC4:1 C4:1 r:2 |\n", "x");
    const std::vector<std::uint8_t> midi = Audio::WriteMidi(score);
    // A header of 6 bytes: format 1, two tracks (the tempo track and track a), and 0x01E0 = 480
    // ticks a beat. The byte sequences below depend on that resolution.
    const std::vector<std::uint8_t> header = {'M', 'T', 'h', 'd', 0, 0,    0,
                                              6,   0,   1,   0,   2, 0x01, 0xE0};
    ASSERT_GE(midi.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), midi.begin()));
    // The tempo: a million microseconds a beat.
    const std::vector<std::uint8_t> tempo = {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40};
    EXPECT_NE(std::search(midi.begin(), midi.end(), tempo.begin(), tempo.end()), midi.end());
    // The second C4 starts as the first ends: the first is released at that same tick,
    // before the second sounds (delta 0, off, then on).
    const std::vector<std::uint8_t> seam = {0x83, 0x60, 0x80, 60, 0, 0x00, 0x90, 60, 80};
    EXPECT_NE(std::search(midi.begin(), midi.end(), seam.begin(), seam.end()), midi.end());
    // The track ends with the loop at beat 4, two beats of rest after the last note-off.
    const std::vector<std::uint8_t> end = {0x80, 60, 0, 0x87, 0x40, 0xFF, 0x2F, 0x00};
    EXPECT_NE(std::search(midi.begin(), midi.end(), end.begin(), end.end()), midi.end());
}

// The checks on the score come first, so they run even on a machine without a soundfont, where the
// rest is skipped.
TEST(ShippedMusic, IsACalmLoopOfAMinuteOrMoreThatTheSoundfontPlays) {
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    const Audio::Score score =
        Audio::ReadScore(*resources.ReadText(Audio::MUSIC_RESOURCE), Audio::MUSIC_RESOURCE);
    EXPECT_GE(score.LengthSeconds(), 60.0);
    EXPECT_LE(score.tempoBpm, 90.0) << "calm";
    EXPECT_GE(score.tracks.size(), 3u);
    const std::string soundFont = Audio::FindSoundFont();
    if (soundFont.empty()) {
        GTEST_SKIP() << "no General MIDI soundfont installed";
    }
    const Audio::Pcm pcm = Audio::RenderMidi(Audio::WriteMidi(score), soundFont, 22050, 0.0);
    // Allows a tenth of a second for rounding to whole blocks or samples; a shorter render would
    // lose the end of the loop.
    EXPECT_GE(pcm.Seconds(), score.LengthSeconds() - 0.1);
    const Audio::LoudnessFigures f = Audio::MeasureLoudness(pcm);
    // The lower bound catches a render that is silent or nearly so, for example when no instrument
    // sounds.
    EXPECT_GT(f.wholeLufs, -40.0) << "heard";
    EXPECT_LT(f.wholeLufs, -18.0) << "below the effects";
    EXPECT_LT(f.peakDbfs, -3.0);
}

}  // namespace
