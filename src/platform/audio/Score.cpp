// The reader of the music notation: directives on their own lines, notes, chords, rests,
// bar lines that are checked, and repeated groups.
#include "platform/audio/Score.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/audio/SoundAssetError.h"

namespace Audio {

namespace {

// Reads the text notation into a Score in one pass over its lines. Read takes the first word of a
// line as a directive; a line without a known one holds notes, which Notes parses character by
// character into the latest track. The position, length, hold and velocity fields carry over from
// note to note and line to line until the next track directive resets them. EndTrack closes each
// track and checks its length against the first. Faults found in the text end the reading through
// Fail. EPSILON absorbs the rounding of beats added up as doubles, such as three lengths of 1/3.
constexpr double EPSILON = 1e-6;

// Where an open '(' began. The note is kept as an index, since the track's vector may move its
// notes as it grows.
struct Group {
    std::size_t firstNote;
    double startBeats;
};

// Good for a single text: the score and the line number are not reset, so ReadScore makes a new
// reader for each call.
class ScoreReader {
  public:
    ScoreReader(std::string asset) : asset(std::move(asset)) {}

    Score Read(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Counted before blank lines are skipped, so that Fail names the line as an editor
            // numbers it.
            ++lineNumber;
            // A comment starts with '#' at the line's start or after a blank; in a note
            // (F#3) it is a sharp.
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '#' &&
                    (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                    line.erase(i);
                    break;
                }
            }
            std::istringstream words(line);
            std::string keyword;
            if (!(words >> keyword)) {
                continue;
            }
            if (keyword == "tempo") {
                score.tempoBpm = Number(words, keyword, 20.0, 300.0);
            } else if (keyword == "meter") {
                std::string meter;
                words >> meter;
                const auto slash = meter.find('/');
                try {
                    score.meterNumerator = std::stoi(meter.substr(0, slash));
                    score.meterDenominator = std::stoi(meter.substr(slash + 1));
                } catch (const std::exception&) {
                    Fail("meter is not N/D: " + meter);
                }
                // Without a slash, npos + 1 wraps to 0 and both stoi calls read the whole word, so
                // "4" would pass as 4/4 but for the test of slash.
                if (slash == std::string::npos || score.meterNumerator < 1 ||
                    score.meterNumerator > 32 ||
                    (score.meterDenominator != 2 && score.meterDenominator != 4 &&
                     score.meterDenominator != 8)) {
                    Fail("meter is not N/D with D 2, 4 or 8: " + meter);
                }
            } else if (keyword == "track") {
                // The track before must be checked while it is still the last one in the score.
                EndTrack();
                Track track;
                words >> track.name;
                if (track.name.empty()) {
                    Fail("a track without a name");
                }
                // The first nine tracks take channels 0 to 8 and the tenth takes 10, stepping over
                // index 9. The fifteenth gets 15, the last there is; one more would get 16 and
                // fails below.
                track.channel = static_cast<int>(score.tracks.size());
                if (track.channel >= 9) {
                    ++track.channel;  // channel 10 is the drum kit
                }
                if (track.channel > 15) {
                    Fail("more than 15 tracks");
                }
                score.tracks.push_back(track);
                // Each track starts again at beat 0 with the default settings, so nothing set in
                // one track leaks into the next.
                position = 0.0;
                length = 1.0;
                velocity = 80;
                hold = 1.0;
            } else if (keyword == "program" || keyword == "volume" || keyword == "pan" ||
                       keyword == "reverb" || keyword == "velocity" || keyword == "hold") {
                Track& track = Current(keyword);
                if (keyword == "hold") {
                    // Handled apart because it may be a fraction, while the values below are cut
                    // to whole numbers.
                    hold = Number(words, keyword, 0.1, 16.0);
                    continue;
                }
                // Velocity starts at 1 because a MIDI note-on with velocity 0 counts as a
                // note-off.
                const int value =
                    static_cast<int>(Number(words, keyword, keyword == "velocity" ? 1 : 0, 127));
                if (keyword == "program")
                    track.program = value;
                if (keyword == "volume")
                    track.volume = value;
                if (keyword == "pan")
                    track.pan = value;
                if (keyword == "reverb")
                    track.reverb = value;
                if (keyword == "velocity")
                    velocity = value;
            } else {
                // Called only for its check: Notes and AddNote use the last track without asking
                // whether there is one.
                Current("notes");
                // The whole line goes in, since the word read as a keyword is already the first
                // note.
                Notes(line);
            }
        }
        // No track directive follows the last track, so it is closed here.
        EndTrack();
        if (score.tracks.empty()) {
            Fail("no track");
        }
        return score;
    }

  private:
    // The line is the one being read, so a fault that EndTrack finds is reported at the next track
    // directive or at the end of the text, not where the track began.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw SoundAssetError(asset, "line " + std::to_string(lineNumber) + ": " + problem);
    }

    Track& Current(const std::string& what) {
        if (score.tracks.empty()) {
            Fail(what + " before the first track");
        }
        return score.tracks.back();
    }

    double Number(std::istringstream& words, const std::string& what, double min, double max) {
        std::string word;
        words >> word;
        double value = 0.0;
        try {
            std::size_t used = 0;
            // stod stops quietly at the first character that does not fit, so used is compared
            // with the word's size to turn away "90x". A missing value leaves an empty word, for
            // which stod throws.
            value = std::stod(word, &used);
            if (used != word.size()) {
                throw std::invalid_argument(word);
            }
        } catch (const std::exception&) {
            Fail(what + " is not a number: " + word);
        }
        if (value < min || value > max) {
            Fail(what + " out of range: " + word);
        }
        return value;
    }

    // "1", "0.5" or "3/2" beats.
    double Length(const std::string& text) {
        try {
            std::size_t used = 0;
            double value = 0.0;
            if (const auto slash = text.find('/'); slash != std::string::npos) {
                // Both sides of the slash must be used up entirely, so "3/2" gives 1.5 while
                // "3x/2" fails. The throws in this block all end in the one message of the catch
                // below.
                const double a = std::stod(text.substr(0, slash), &used);
                if (used != slash)
                    throw std::invalid_argument(text);
                const std::string rest = text.substr(slash + 1);
                const double b = std::stod(rest, &used);
                if (used != rest.size() || b <= 0.0)
                    throw std::invalid_argument(text);
                value = a / b;
            } else {
                value = std::stod(text, &used);
                if (used != text.size())
                    throw std::invalid_argument(text);
            }
            // Written as a negation so that NaN, for which each comparison is false, is turned
            // away too.
            if (!(value > 0.0) || value > 64.0) {
                throw std::invalid_argument(text);
            }
            return value;
        } catch (const std::exception&) {
            Fail("not a length in beats: " + text);
        }
    }

    int Pitch(const std::string& text) {
        static const int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (text.empty() || text[0] < 'A' || text[0] > 'G') {
            Fail("not a note (C4, F#3, Bb2, r): " + text);
        }
        // Semitones are counted up from C, where an octave number begins; A and B therefore have
        // the highest values though their letters come first.
        int semitone = SEMITONES[text[0] - 'A'];
        std::size_t i = 1;
        // Each sign shifts by one semitone and signs may be repeated: F## is the same key as G.
        for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) {
            semitone += text[i] == '#' ? 1 : -1;
        }
        const std::string octave = text.substr(i);
        if (octave.empty() ||
            (octave != "-1" && !std::isdigit(static_cast<unsigned char>(octave[0]))) ||
            octave.size() > 2) {
            Fail("not a note (C4, F#3, Bb2, r): " + text);
        }
        // Octave -1 begins at key 0. F#3 is 12 * 4 + 6 = 54 and C4 is 60; Cb4 gives 59, the key
        // below C4.
        const int key = 12 * (std::stoi(octave) + 1) + semitone;
        if (key < 0 || key > 127) {
            Fail("note out of the MIDI range: " + text);
        }
        return key;
    }

    // "NAME" or "NAME:LENGTH": the name and the length (the previous one when not given).
    std::pair<std::string, double> Split(const std::string& token) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) {
            return {token, length};
        }
        // Remembered for the tokens that follow, rests and chords included: in "C4:2 E4" both
        // notes last two beats.
        length = Length(token.substr(colon + 1));
        return {token.substr(0, colon), length};
    }

    // hold stretches only how long the note sounds, while the caller moves position by the written
    // beats. With hold 1.5 a note of 2 beats sounds for 3, and the next still starts after 2.
    void AddNote(int key, double at, double beats) {
        Track& track = score.tracks.back();
        track.notes.push_back({at, beats * hold, key, velocity});
    }

    // The cursor i is shared with the word helper. Every branch moves it on or fails, which is
    // what ends the loop.
    void Notes(const std::string& line) {
        std::size_t i = 0;
        // Reads up to a blank, bracket or bar line and leaves the cursor on it. The result is
        // empty when the cursor already stands on one, which the callers use to spot a stray sign.
        const auto word = [&] {
            const std::size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
                   line[i] != ']' && line[i] != '[' && line[i] != '(' && line[i] != ')' &&
                   line[i] != '|') {
                ++i;
            }
            return line.substr(start, i - start);
        };
        while (i < line.size()) {
            const char c = line[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '|') {
                ++i;
                // The position must be a whole number of bars: beat 6 in 3/4 is bar 2 and passes,
                // while beat 6 in 4/4 is 1.5 bars and fails.
                const double bars = position / score.BeatsPerBar();
                if (std::abs(bars - std::round(bars)) > EPSILON) {
                    Fail("bar line at beat " + std::to_string(position) + ", not at a bar's end");
                }
            } else if (c == '(') {
                ++i;
                // A stack, so groups may be nested, and a field, so a group may run over several
                // lines.
                groups.push_back({score.tracks.back().notes.size(), position});
            } else if (c == ')') {
                ++i;
                if (groups.empty()) {
                    Fail("')' without '('");
                }
                const std::string times = word();
                int count = 0;
                // Without a proper "x" and number the count stays 0 and fails the range check
                // below.
                if (times.size() >= 2 && times[0] == 'x') {
                    try {
                        count = std::stoi(times.substr(1));
                    } catch (const std::exception&) {
                        count = 0;
                    }
                }
                if (count < 1 || count > 64) {
                    Fail("a group ends without a repeat count like x2: )" + times);
                }
                const Group group = groups.back();
                groups.pop_back();
                auto& notes = score.tracks.back().notes;
                // A copy, because adding to notes may move its elements while they are being read.
                // Inner groups are already written out in full here, so they are repeated as plain
                // notes.
                const std::vector<Note> body(notes.begin() + static_cast<long>(group.firstNote),
                                             notes.end());
                const double span = position - group.startBeats;
                // Starts at 1 since the first pass is already in the track. A span of 4 beats with
                // x3 adds copies shifted by 4 and 8, and the position moves on by 8.
                for (int r = 1; r < count; ++r) {
                    for (Note note : body) {
                        note.startBeats += span * r;
                        notes.push_back(note);
                    }
                }
                position += span * (count - 1);
            } else if (c == '[') {
                ++i;
                std::vector<int> keys;
                while (true) {
                    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
                        ++i;
                    }
                    if (i >= line.size()) {
                        Fail("a chord without ']'");
                    }
                    if (line[i] == ']') {
                        ++i;
                        break;
                    }
                    const std::string pitch = word();
                    if (pitch.empty()) {
                        Fail(std::string("unexpected '") + line[i] + "' in a chord");
                    }
                    keys.push_back(Pitch(pitch));
                }
                if (keys.empty()) {
                    Fail("an empty chord");
                }
                // Straight after ']' comes ":LENGTH" or nothing, so the name part has to be empty.
                // In "[C4 E4]:2" both keys last two beats.
                const auto [rest, beats] = Split(word());
                if (!rest.empty()) {
                    Fail("after a chord: " + rest);
                }
                // All keys start at the same beat; the position moves on once for the whole chord.
                for (const int key : keys) {
                    AddNote(key, position, beats);
                }
                position += beats;
            } else {
                const std::string token = word();
                // Only ']' gets here, as the other signs that stop a word have branches of their
                // own.
                if (token.empty()) {
                    Fail(std::string("unexpected '") + c + "'");
                }
                const auto [name, beats] = Split(token);
                // A rest adds no note but still takes up its beats.
                if (name != "r") {
                    AddNote(Pitch(name), position, beats);
                }
                position += beats;
            }
        }
    }

    // Called before each new track and once at the end, so the first call finds no track and
    // returns. An open group must not pass into the next track, where its note index would point
    // into another list. The first track sets the loop's length, which the others have to match.
    void EndTrack() {
        if (score.tracks.empty()) {
            return;
        }
        if (!groups.empty()) {
            Fail("track " + score.tracks.back().name + ": a '(' is not closed");
        }
        if (score.tracks.size() == 1) {
            score.lengthBeats = position;
        } else if (std::abs(position - score.lengthBeats) > EPSILON) {
            Fail("track " + score.tracks.back().name + " lasts " + std::to_string(position) +
                 " beats, the first track " + std::to_string(score.lengthBeats) +
                 ": every track must end with the loop");
        }
    }

    std::string asset;
    Score score;
    int lineNumber = 0;
    // Beat at which the next note of the current track starts.
    double position = 0.0;
    double length = 1.0;
    double hold = 1.0;
    int velocity = 80;
    std::vector<Group> groups;
};

}  // namespace

Score ReadScore(const std::string& text, const std::string& assetName) {
    return ScoreReader(assetName).Read(text);
}

}  // namespace Audio
