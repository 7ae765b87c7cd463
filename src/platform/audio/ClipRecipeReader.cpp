// The clip record's reader: every key is optional except a voice's duration, and unknown
// keys are refused so that a misspelt parameter does not pass unnoticed.
#include "platform/audio/ClipRecipeReader.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/JsonKeys.h"
#include "platform/audio/SoundAssetError.h"

namespace Audio {

namespace {

using Json = nlohmann::ordered_json;

// Turns parsed JSON into recipe structures and throws at the first problem, so a half-read set
// never reaches the caller. Its methods pass along a text path in where, which grows with each
// level and tells the reader of the message which value is at fault.
class Reader {
  public:
    explicit Reader(std::string asset) : asset(std::move(asset)) {}

    // Being noreturn, it lets functions such as ReadWave end in a call to it without a return
    // value.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw SoundAssetError(asset, where + ": " + problem);
    }

    // Also the type check for a nested object, so it has to run before any key is looked up:
    // contains answers false on a value that is not an object, and Number would then quietly hand
    // out fallbacks.
    void OnlyKeys(const Json& object, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        if (!object.is_object()) {
            Fail(where, "not an object");
        }
        if (const auto key = Engine::UnknownKey(object, keys)) {
            Fail(where, "unknown key \"" + *key + "\"");
        }
    }

    // Reads one number within a range. The fallback is returned as it is, without the range check.
    // A key that is present with null is not the same as a missing one: it is refused as not a
    // number.
    float Number(const Json& object, const char* key, const std::string& where, float fallback,
                 float min, float max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        if (!value.is_number()) {
            Fail(where + "." + key, "not a number");
        }
        // The range is tested on the double, before narrowing, so that a value too large for a
        // float is refused rather than converted.
        const double v = value.get<double>();
        if (!std::isfinite(v) || v < min || v > max) {
            Fail(where + "." + key,
                 "out of range " + Format(min) + " to " + Format(max) + ": " + value.dump());
        }
        return static_cast<float>(v);
    }

    // A number, or [start, end], or {"start", "end", "shape"}.
    Sweep ReadSweep(const Json& object, const char* key, const std::string& where, Sweep fallback,
                    float min, float max) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        const std::string at = where + "." + key;
        Sweep sweep;
        if (value.is_number()) {
            // A single number makes a constant sweep: 440 gives start and end 440 with the default
            // shape. Number's own fallback is never used here, as the key is known to exist.
            sweep.start = sweep.end = Number(object, key, where, 0.0f, min, max);
        } else if (value.is_array() && value.size() == 2) {
            // The pair is rewrapped as an object so that Number can check both elements and name
            // them in a message, as in pitchHz.end.
            const Json pair = {{"start", value[0]}, {"end", value[1]}};
            sweep.start = Number(pair, "start", at, 0.0f, min, max);
            sweep.end = Number(pair, "end", at, 0.0f, min, max);
        } else if (value.is_object()) {
            OnlyKeys(value, at, {"start", "end", "shape"});
            sweep.start = Number(value, "start", at, fallback.start, min, max);
            // A missing end follows the start just read, not the fallback's end, so {"start": 800}
            // holds 800 throughout. With {"end": 200} alone, a filter cutoff runs from its default
            // 1000 to 200.
            sweep.end = Number(value, "end", at, sweep.start, min, max);
            sweep.shape = Number(value, "shape", at, 1.0f, 0.05f, 20.0f);
        } else {
            Fail(at, "not a number, a [start, end] pair or a sweep object");
        }
        return sweep;
    }

    Wave ReadWave(const Json& voice, const std::string& where) const {
        if (!voice.contains("wave")) {
            return Wave::SINE;
        }
        const Json& value = voice.at("wave");
        // The type is tested first because get throws the library's own type error on anything but
        // a string, and that would name neither the asset nor the place.
        const std::string name = value.is_string() ? value.get<std::string>() : "";
        if (name == "sine")
            return Wave::SINE;
        if (name == "triangle")
            return Wave::TRIANGLE;
        if (name == "square")
            return Wave::SQUARE;
        if (name == "saw")
            return Wave::SAW;
        if (name == "noise")
            return Wave::NOISE;
        Fail(where + ".wave", "not one of sine, triangle, square, saw, noise: " + value.dump());
    }

    // Leaving the key out is the way to have no filter. Once a filter object is present its type
    // is required, and "none" is not among the accepted names.
    Filter ReadFilter(const Json& voice, const std::string& where) const {
        Filter filter;
        if (!voice.contains("filter")) {
            return filter;
        }
        const Json& f = voice.at("filter");
        const std::string at = where + ".filter";
        OnlyKeys(f, at, {"type", "cutoffHz", "q"});
        const std::string type =
            f.contains("type") && f.at("type").is_string() ? f.at("type").get<std::string>() : "";
        if (type == "lowpass") {
            filter.type = FilterType::LOWPASS;
        } else if (type == "bandpass") {
            filter.type = FilterType::BANDPASS;
        } else if (type == "highpass") {
            filter.type = FilterType::HIGHPASS;
        } else {
            Fail(at + ".type", "not one of lowpass, bandpass, highpass");
        }
        // The filter's own defaults serve as fallbacks, so a bare type gives a steady cutoff of
        // 1000 Hz with q 0.707.
        filter.cutoffHz = ReadSweep(f, "cutoffHz", at, filter.cutoffHz, 10.0f, 22000.0f);
        filter.q = Number(f, "q", at, filter.q, 0.1f, 40.0f);
        return filter;
    }

    // The depth's limit comes from the caller because its unit depends on the key: semitones for
    // vibrato, a share of the level for tremolo. A missing rate or depth reads as 0.
    Modulation ReadModulation(const Json& voice, const char* key, const std::string& where,
                              float maxDepth) const {
        Modulation m;
        if (!voice.contains(key)) {
            return m;
        }
        const std::string at = where + "." + key;
        OnlyKeys(voice.at(key), at, {"rateHz", "depth"});
        m.rateHz = Number(voice.at(key), "rateHz", at, 0.0f, 0.0f, 2000.0f);
        m.depth = Number(voice.at(key), "depth", at, 0.0f, 0.0f, maxDepth);
        return m;
    }

    Voice ReadVoice(const Json& v, const std::string& where) const {
        OnlyKeys(v, where,
                 {"startSeconds", "durationSeconds", "wave", "pitchHz", "partials", "vibrato",
                  "tremolo", "filter", "envelope", "gain", "repeat"});
        // Needs a test of its own, because Number would return its fallback of 0 for a missing key
        // without complaint.
        if (!v.contains("durationSeconds")) {
            Fail(where, "no durationSeconds");
        }
        Voice voice;
        voice.startSeconds = Number(v, "startSeconds", where, 0.0f, 0.0f, 30.0f);
        voice.durationSeconds = Number(v, "durationSeconds", where, 0.0f, 0.001f, 30.0f);
        voice.wave = ReadWave(v, where);
        voice.pitchHz = ReadSweep(v, "pitchHz", where, voice.pitchHz, 1.0f, 20000.0f);
        if (v.contains("partials")) {
            const Json& list = v.at("partials");
            // An empty list is refused too, since it would replace the default partial with
            // nothing and leave the voice without a tone.
            if (!list.is_array() || list.empty()) {
                Fail(where + ".partials",
                     "not a list of [ratio, gain] or [ratio, gain, decaySeconds]");
            }
            // Drops the default partial of ratio 1 and gain 1, which would otherwise sound along
            // with the listed ones.
            voice.partials.clear();
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Json& p = list[i];
                const std::string at = where + ".partials[" + std::to_string(i) + "]";
                if (!p.is_array() || p.size() < 2 || p.size() > 3) {
                    Fail(at, "not [ratio, gain] or [ratio, gain, decaySeconds]");
                }
                // Positions get names so that Number can check them. [2.5, 0.4] becomes ratio 2.5,
                // gain 0.4 and decaySeconds 0, which means no decay of the partial's own.
                const Json named = {{"ratio", p[0]},
                                    {"gain", p[1]},
                                    {"decaySeconds", p.size() == 3 ? p[2] : Json(0)}};
                voice.partials.push_back({Number(named, "ratio", at, 1.0f, 0.01f, 64.0f),
                                          Number(named, "gain", at, 1.0f, 0.0f, 10.0f),
                                          Number(named, "decaySeconds", at, 0.0f, 0.0f, 30.0f)});
            }
        }
        voice.vibrato = ReadModulation(v, "vibrato", where, 24.0f);
        voice.tremolo = ReadModulation(v, "tremolo", where, 1.0f);
        voice.filter = ReadFilter(v, where);
        if (v.contains("envelope")) {
            const Json& e = v.at("envelope");
            const std::string at = where + ".envelope";
            OnlyKeys(e, at, {"attackSeconds", "decaySeconds", "sustainLevel", "releaseSeconds"});
            // Attack and release fall back to the values the Envelope structure starts with, so an
            // empty envelope object gives the same result as none. The literals for decay and
            // sustain repeat that structure's defaults and must change along with them.
            voice.envelope.attackSeconds =
                Number(e, "attackSeconds", at, voice.envelope.attackSeconds, 0.0f, 30.0f);
            voice.envelope.decaySeconds = Number(e, "decaySeconds", at, 0.0f, 0.0f, 30.0f);
            voice.envelope.sustainLevel = Number(e, "sustainLevel", at, 1.0f, 0.0f, 1.0f);
            voice.envelope.releaseSeconds =
                Number(e, "releaseSeconds", at, voice.envelope.releaseSeconds, 0.0f, 30.0f);
        }
        voice.gain = Number(v, "gain", where, 1.0f, 0.0f, 10.0f);
        if (v.contains("repeat")) {
            const Json& r = v.at("repeat");
            const std::string at = where + ".repeat";
            OnlyKeys(r, at,
                     {"count", "intervalSeconds", "pitchRatio", "gainRatio", "jitterSeconds"});
            // Read as a float and cut to a whole number, so 3.7 plays three times; the lower bound
            // of 1 keeps the voice from vanishing.
            voice.repeat.count = static_cast<int>(Number(r, "count", at, 1.0f, 1.0f, 64.0f));
            voice.repeat.intervalSeconds = Number(r, "intervalSeconds", at, 0.0f, 0.0f, 10.0f);
            voice.repeat.pitchRatio = Number(r, "pitchRatio", at, 1.0f, 0.1f, 10.0f);
            voice.repeat.gainRatio = Number(r, "gainRatio", at, 1.0f, 0.0f, 10.0f);
            voice.repeat.jitterSeconds = Number(r, "jitterSeconds", at, 0.0f, 0.0f, 1.0f);
        }
        return voice;
    }

    // Shortens a range limit for messages. to_string writes six decimals, so 22000 starts as
    // "22000.000000", loses zeros back to the point and then the point itself. The point also
    // shields the zeros before it: 30 does not shrink to 3.
    static std::string Format(float v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

  private:
    std::string asset;
};

}  // namespace

// Reads the whole record: parse, refuse unknown keys, take the mastering values, then go through
// the clips. The numeric fallbacks repeat the defaults in ClipMastering, so the two places have to
// agree.
ClipSet ReadClipSet(const std::string& jsonText, const std::string& assetName) {
    const Reader reader(assetName);
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& error) {
        throw SoundAssetError(assetName, std::string("not JSON: ") + error.what());
    }
    // The "about" key is accepted here and in each clip but its value is never read; a voice does
    // not accept it.
    reader.OnlyKeys(root, "the record",
                    {"about", "sampleRateHz", "targetLoudnessLufs", "peakCeilingDbfs",
                     "edgeFadeSeconds", "maxLimitingDb", "clips"});
    ClipSet set;
    set.mastering.sampleRateHz = static_cast<int>(
        reader.Number(root, "sampleRateHz", "the record", 44100.0f, 8000.0f, 192000.0f));
    set.mastering.targetLoudnessLufs =
        reader.Number(root, "targetLoudnessLufs", "the record", -16.0f, -60.0f, 0.0f);
    set.mastering.peakCeilingDbfs =
        reader.Number(root, "peakCeilingDbfs", "the record", -1.0f, -60.0f, 0.0f);
    set.mastering.edgeFadeSeconds =
        reader.Number(root, "edgeFadeSeconds", "the record", 0.004f, 0.0f, 1.0f);
    set.mastering.maxLimitingDb =
        reader.Number(root, "maxLimitingDb", "the record", 6.0f, 0.0f, 24.0f);
    // The clips object is required but may be empty, which gives a set without clips. A clip, by
    // contrast, must have at least one voice.
    if (!root.contains("clips") || !root.at("clips").is_object()) {
        reader.Fail("the record", "no object \"clips\"");
    }
    // The ordered JSON type keeps keys as written, so the set lists its clips in the record's
    // order.
    for (const auto& [name, clip] : root.at("clips").items()) {
        const std::string where = "clip \"" + name + "\"";
        reader.OnlyKeys(clip, where, {"about", "voices"});
        if (!clip.contains("voices") || !clip.at("voices").is_array() ||
            clip.at("voices").empty()) {
            reader.Fail(where, "no list of voices");
        }
        ClipRecipe recipe;
        recipe.name = name;
        const Json& voices = clip.at("voices");
        for (std::size_t i = 0; i < voices.size(); ++i) {
            // The index goes into the path, so a message can point to a place such as clip
            // "bell".voices[1].filter.q.
            recipe.voices.push_back(
                reader.ReadVoice(voices[i], where + ".voices[" + std::to_string(i) + "]"));
        }
        set.clips.push_back(std::move(recipe));
    }
    return set;
}

}  // namespace Audio
