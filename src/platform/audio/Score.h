// Music as notes: tracks of timed notes with their instrument, read from the project's
// text notation (see assets/sounds/music.txt for the notation itself).
#pragma once

#include <string>
#include <vector>

namespace Audio {

struct Note {
    double startBeats = 0.0;
    double lengthBeats = 1.0;
    int key = 60;  // MIDI key number: 60 is middle C (C4)
    int velocity = 80;
};

struct Track {
    std::string name;
    int channel = 0;
    int program = 0;  // General MIDI instrument, 0-127
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<Note> notes;
};

struct Score {
    double tempoBpm = 90.0;
    int meterNumerator = 4;
    int meterDenominator = 4;
    // Every track is this long; the loop starts again after it.
    double lengthBeats = 0.0;
    std::vector<Track> tracks;

    double BeatsPerBar() const { return meterNumerator * 4.0 / meterDenominator; }
    double LengthSeconds() const { return lengthBeats * 60.0 / tempoBpm; }
};

// Throws SoundAssetError naming `assetName` and the line at fault.
Score ReadScore(const std::string& text, const std::string& assetName);

}  // namespace Audio
