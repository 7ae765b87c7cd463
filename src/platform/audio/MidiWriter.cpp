// Standard MIDI file writing: variable-length delta times, a tempo track, and per track its
// controllers and notes; each track ends exactly at the loop's length.
#include "platform/audio/MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Audio {

namespace {

// Turns a Score into the bytes of a MIDI file. WriteMidi lays down the file header, then gathers a
// list of Events for the tempo track and one for each score track; Chunk sorts such a list, turns
// its absolute ticks into delta times and adds the end marker. Times stay absolute until Chunk, so
// events may be gathered in whatever order is handy. Every chunk is given the same endTick, which
// keeps the tracks in step when the music loops.
struct Event {
    std::uint32_t tick;
    int order;  // at the same tick: set-up first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

// The groups of seven bits are gathered low first and written out in reverse, so the highest comes
// first and only the last byte has its top bit clear. 480 is 3 * 128 + 96: the buffer holds 0x60,
// 0x83 and the output is 0x83 0x60. Five bytes hold 35 bits, enough for a 32-bit value.
void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while ((value >>= 7) != 0) {
        buffer[n++] = static_cast<std::uint8_t>(0x80 | (value & 0x7F));
    }
    while (n > 0) {
        out.push_back(buffer[--n]);
    }
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
}

// Rounds to the nearest tick, with negative beats taken as 0; a third of a beat is 160 ticks.
// Callers pass absolute beats, so rounding does not add up from note to note.
std::uint32_t Ticks(double beats) {
    return static_cast<std::uint32_t>(std::lround(std::max(0.0, beats) * MIDI_TICKS_PER_BEAT));
}

std::vector<std::uint8_t> Meta(std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes = {0xFF, type};
    PutVariable(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<std::uint8_t> Chunk(std::vector<Event> events, std::uint32_t endTick) {
    // Stable, so the set-up events of tick 0 keep the order in which WriteMidi pushed them.
    // Note-offs go before note-ons of the same tick, or the release of one note would cut off the
    // next note of the same key.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // The sort keeps this unsigned difference from wrapping.
        PutVariable(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // A note starting at endTick is released one tick after it, so now can lie past endTick; the
    // plain difference would then wrap to a huge delay.
    PutVariable(body, endTick > now ? endTick - now : 0);
    const std::vector<std::uint8_t> end = Meta(0x2F, {});
    body.insert(body.end(), end.begin(), end.end());
    // The body is complete by now because its size has to stand in front of it.
    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

}  // namespace

std::vector<std::uint8_t> WriteMidi(const Score& score) {
    const std::uint32_t endTick = Ticks(score.lengthBeats);
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    Put32(out, 6);
    // One more than the score's tracks, for the tempo track written first.
    const auto trackCount = static_cast<std::uint16_t>(score.tracks.size() + 1);
    out.insert(out.end(), {0, 1, static_cast<std::uint8_t>(trackCount >> 8),
                           static_cast<std::uint8_t>(trackCount & 0xFF),
                           static_cast<std::uint8_t>(MIDI_TICKS_PER_BEAT >> 8),
                           static_cast<std::uint8_t>(MIDI_TICKS_PER_BEAT & 0xFF)});

    // At 90 beats a minute this is 666667. It has to fit the three bytes written below; the
    // slowest tempo ReadScore takes, 20, gives 3000000, which does.
    const auto microsPerBeat = static_cast<std::uint32_t>(std::lround(60000000.0 / score.tempoBpm));
    int denominatorPower = 0;
    // The file holds the denominator as a power of two: 8 becomes 3, 4 becomes 2.
    while ((1 << denominatorPower) < score.meterDenominator) {
        ++denominatorPower;
    }
    std::vector<Event> tempo = {{0, 0,
                                 Meta(0x51, {static_cast<std::uint8_t>(microsPerBeat >> 16),
                                             static_cast<std::uint8_t>((microsPerBeat >> 8) & 0xFF),
                                             static_cast<std::uint8_t>(microsPerBeat & 0xFF)})},
                                {0, 0,
                                 Meta(0x58, {static_cast<std::uint8_t>(score.meterNumerator),
                                             static_cast<std::uint8_t>(denominatorPower), 24, 8})}};
    const std::vector<std::uint8_t> first = Chunk(tempo, endTick);
    out.insert(out.end(), first.begin(), first.end());

    for (const Track& track : score.tracks) {
        const auto ch = static_cast<std::uint8_t>(track.channel & 0x0F);
        std::vector<Event> events;
        events.push_back(
            {0, 0, Meta(0x03, std::vector<std::uint8_t>(track.name.begin(), track.name.end()))});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(track.program)}});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(track.volume)}});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xB0 | ch), 10, static_cast<std::uint8_t>(track.pan)}});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xB0 | ch), 91, static_cast<std::uint8_t>(track.reverb)}});
        // Sorted by key and then start, so that the next note of the same key, if there is one, is
        // the next element. The loop below relies on that to cut overlapping notes.
        std::vector<Note> notes = track.notes;
        std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
            return a.key != b.key ? a.key < b.key : a.startBeats < b.startBeats;
        });
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Note& note = notes[i];
            const std::uint32_t on = Ticks(note.startBeats);
            // A note held past the loop's end is released at the seam, and one held into the
            // next note of the same key ends where that one starts.
            std::uint32_t off = std::min(endTick, Ticks(note.startBeats + note.lengthBeats));
            if (i + 1 < notes.size() && notes[i + 1].key == note.key) {
                off = std::min(off, Ticks(notes[i + 1].startBeats));
            }
            // At least one tick long: with both at the same tick, Chunk would put the note-off
            // before its own note-on and the note would hang.
            off = std::max(off, on + 1);
            events.push_back(
                {on,
                 2,
                 {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(note.key),
                  static_cast<std::uint8_t>(note.velocity)}});
            events.push_back(
                {off,
                 1,
                 {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(note.key), 0}});
        }
        const std::vector<std::uint8_t> chunk = Chunk(events, endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace Audio
