// Reads the board feedback record.
#include "presentation/BoardFeedback.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "board/AssetFormatError.h"

namespace Game::Assets {

namespace {

using Json = nlohmann::ordered_json;

// The limits a field's value must keep: above 0, from 0 to 1 with both ends included, or 0 and
// more.
enum class Range { POSITIVE, FRACTION, NOT_NEGATIVE };

// Ties a JSON key to the member it fills; the member pointer lets one loop in Parse write to
// whichever field the key names.
struct Field {
    const char* name;
    float BoardFeedback::*value;
    Range range;
};

// The table is built on the first call and shared afterwards. A new member of BoardFeedback needs
// a row here, or Parse refuses its key as unknown.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"refusalShakeSeconds", &BoardFeedback::refusalShakeSeconds, Range::POSITIVE},
        {"refusalShakeDegrees", &BoardFeedback::refusalShakeDegrees, Range::POSITIVE},
        {"refusalShakeCycles", &BoardFeedback::refusalShakeCycles, Range::POSITIVE},
        {"pointerPulseSeconds", &BoardFeedback::pointerPulseSeconds, Range::POSITIVE},
        {"pointerPulseScale", &BoardFeedback::pointerPulseScale, Range::POSITIVE},
        {"cueHeightCells", &BoardFeedback::cueHeightCells, Range::NOT_NEGATIVE},
        {"cueDistanceCells", &BoardFeedback::cueDistanceCells, Range::POSITIVE},
        {"cueAlpha", &BoardFeedback::cueAlpha, Range::FRACTION},
        {"cueChosenAlpha", &BoardFeedback::cueChosenAlpha, Range::FRACTION},
        {"cueChosenScale", &BoardFeedback::cueChosenScale, Range::POSITIVE},
        {"cueMinimumDragCells", &BoardFeedback::cueMinimumDragCells, Range::NOT_NEGATIVE},
    };
    return fields;
}

}  // namespace

// Starts from the defaults and overwrites one field for each key in the record, so an empty object
// yields the defaults unchanged. The first problem throws, and the caller never gets a half-filled
// record.
BoardFeedback BoardFeedback::Parse(std::string_view text, const std::string& source) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw AssetFormatError(source + ": not valid JSON: " + error.what());
    }
    // Always throws, which the code below relies on: after a failed check, neither a null `field`
    // nor a value of the wrong type is used.
    const auto fail = [&source](const std::string& field, const std::string& problem) {
        throw AssetFormatError(source + ": " + field + ": " + problem);
    };
    if (!json.is_object()) {
        fail("record", "expected an object");
    }
    BoardFeedback feedback;
    for (const auto& [key, value] : json.items()) {
        const Field* field = nullptr;
        for (const Field& candidate : Fields()) {
            if (key == candidate.name) {
                field = &candidate;
            }
        }
        if (field == nullptr) {
            fail(key, "unknown field");
        }
        if (!value.is_number()) {
            fail(key, "expected a number, got " + value.dump());
        }
        // Whole numbers are accepted as well as decimals: 16 and 16.0 give the same value.
        const double number = value.get<double>();
        // For example, a cueAlpha of 1.5 is looked up as FRACTION, exceeds 1 and is refused with
        // "expected 0 to 1, got 1.5", while a cueHeightCells of 0 passes as NOT_NEGATIVE.
        const bool ok = std::isfinite(number) &&
                        (field->range == Range::POSITIVE       ? number > 0.0
                         : field->range == Range::NOT_NEGATIVE ? number >= 0.0
                                                               : number >= 0.0 && number <= 1.0);
        // The bound of 1e6 applies to every range, and exactly 1e6 still passes.
        if (!ok || std::abs(number) > 1e6) {
            fail(key, (field->range == Range::FRACTION       ? "expected 0 to 1, got "
                       : field->range == Range::NOT_NEGATIVE ? "expected 0 or more, got "
                                                             : "expected above 0, got ") +
                          value.dump());
        }
        feedback.*(field->value) = static_cast<float>(number);
    }
    return feedback;
}

}  // namespace Game::Assets
