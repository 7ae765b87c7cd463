/*
 * Checks the JSON form of curves, curve definitions and spans in both directions. Texts are parsed
 * into values and compared, and values are written and read back, where each float must survive
 * exactly. Definitions fill absent fields with defaults, whereas curve keys and spans need their
 * fields. Malformed input raises std::invalid_argument, and several tests compare the message,
 * which quotes the offending JSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "foundation/EditorCurveJson.h"
#include "foundation/SpanJson.h"

namespace {

using Tolvik::Data::Core::IntSpan;
using Tolvik::Data::Core::Span;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Core::EditorCurveJson;
using Tolvik::Data::Curves::Core::Keyframe;
using Tolvik::Data::Curves::Definition::LoopableCurveDefinition;
using Tolvik::Data::Curves::Definition::ProgressCurveDefinition;

TEST(EditorCurveJson, ReadsAndWritesTheAssetFormat) {
    // The text must come back character for character. A float 0.3 stored simply as a double would
    // print as 0.30000001192092896, and a whole number held as floating point would print as 0.0,
    // so the writer has to handle both.
    const std::string text = R"({"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},)"
                             R"({"time":0.3,"value":1.25,"inTangent":-0.1,"outTangent":0}]})";
    EditorCurve curve = EditorCurveJson::FromJson(nlohmann::ordered_json::parse(text));
    ASSERT_EQ(curve.GetKeys().size(), 2u);
    EXPECT_EQ(curve.GetKeys()[1], (Keyframe{0.3f, 1.25f, -0.1f, 0.0f}));
    // Written back in the same order and with the floats' shortest forms.
    EXPECT_EQ(EditorCurveJson::ToJson(curve).dump(), text);
    // Plain json sorts its object keys, unlike ordered_json, so this also shows that reading does
    // not depend on field order.
    EXPECT_EQ(EditorCurveJson::FromJson(nlohmann::json::parse(text)), curve);
}

TEST(EditorCurveJson, RoundTripKeepsEveryFloat) {
    // The values include a third, which has no exact float, and one close to the largest float.
    EditorCurve curve({{0.1f, 1.0f / 3.0f, 1e-7f, -123456.79f}, {2.5f, -0.0001f, 3.4e38f, 0.0f}});
    nlohmann::json json = curve;
    EditorCurve back = nlohmann::json::parse(json.dump()).get<EditorCurve>();
    EXPECT_EQ(back, curve);
    EXPECT_EQ(EditorCurveJson::FromJson(EditorCurveJson::ToJson(EditorCurve())), EditorCurve());
}

TEST(EditorCurveJson, BadCurvesAreRejectedWithTheOffendingPart) {
    struct Case {
        const char* text;
        const char* message;
    };
    // An error inside a key quotes that key only, otherwise the whole curve. The quoted fields
    // come out in alphabetical order because plain json sorts them. 1e300 is a valid double but
    // too large for a float, so it is refused rather than becoming infinity.
    const Case cases[] = {
        {R"([])", "Invalid curve: []"},
        {R"({"key":[]})", R"(Invalid curve: {"key":[]})"},
        {R"({"keys":{}})", R"(Invalid curve: {"keys":{}})"},
        {R"({"keys":[3]})", "Invalid curve key: 3"},
        {R"({"keys":[{"time":0,"value":0,"inTangent":1}]})",
         R"(Invalid curve key: {"inTangent":1,"time":0,"value":0})"},
        {R"({"keys":[{"time":"0","value":0,"inTangent":0,"outTangent":0}]})",
         R"(Invalid curve key: {"inTangent":0,"outTangent":0,"time":"0","value":0})"},
        {R"({"keys":[{"time":0,"value":1e300,"inTangent":0,"outTangent":0}]})",
         R"(Invalid curve key: {"inTangent":0,"outTangent":0,"time":0,"value":1e+300})"},
    };
    for (const Case& c : cases) {
        try {
            EditorCurveJson::FromJson(nlohmann::json::parse(c.text));
            // ADD_FAILURE lets the loop go on, so one bad row does not hide the rest.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(EditorCurveJson, NonFiniteValuesAreNotWrittenAsNull) {
    // The library would print infinity as null, which could not be read back as a number, so
    // writing throws instead.
    EditorCurve curve({{0.0f, std::numeric_limits<float>::infinity(), 0.0f, 0.0f}});
    EXPECT_THROW(EditorCurveJson::ToJson(curve), std::invalid_argument);
}

TEST(CurveDefinitionJson, MissingFieldsTakeTheirDefaults) {
    auto d = nlohmann::json::parse(R"({"duration":0.25})").get<ProgressCurveDefinition>();
    EXPECT_FALSE(d.curve.HasKeys());
    EXPECT_EQ(d.delay, 0.0f);
    EXPECT_EQ(d.duration, 0.25f);
    EXPECT_EQ(d.linger, 0.0f);

    auto l = nlohmann::json::parse(R"({"loops":3,"loopDelay":0.5})").get<LoopableCurveDefinition>();
    EXPECT_EQ(l.loops, 3);
    EXPECT_EQ(l.loopDelay, 0.5f);
    EXPECT_EQ(l.duration, 1.0f);
}

TEST(CurveDefinitionJson, RoundTrip) {
    ProgressCurveDefinition d;
    d.curve = EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    d.delay = 0.1f;
    d.duration = 0.35f;
    d.linger = 0.05f;
    nlohmann::ordered_json json = d;
    // Searching for the three fields as one string checks their order as well as their short
    // forms.
    EXPECT_NE(json.dump().find(R"("delay":0.1,"duration":0.35,"linger":0.05)"), std::string::npos)
        << json.dump();
    EXPECT_EQ(json.get<ProgressCurveDefinition>(), d);

    LoopableCurveDefinition l;
    l.curve = d.curve;
    l.loops = 4;
    l.loopLinger = 0.7f;
    EXPECT_EQ(nlohmann::ordered_json(l).get<LoopableCurveDefinition>(), l);
}

TEST(CurveDefinitionJson, WrongTypesAreRejected) {
    // A loop count of 1.5 is not cut to 1, a negative one is refused, and an error in the nested
    // curve comes out as the same exception type.
    const char* cases[] = {
        R"(3)",
        R"({"delay":"0.5"})",
        R"({"loops":1.5})",
        R"({"loops":-1})",
        R"({"curve":{"keys":[{}]}})",
    };
    for (const char* text : cases) {
        EXPECT_THROW(nlohmann::json::parse(text).get<LoopableCurveDefinition>(),
                     std::invalid_argument)
            << text;
    }
    try {
        // An explicit null is an error; only an absent field takes its default.
        nlohmann::json::parse(R"({"delay":null})").get<ProgressCurveDefinition>();
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid curve definition delay: null");
    }
}

TEST(SpanJson, ReadsAndWritesBothEnds) {
    Span span = nlohmann::json::parse(R"({"from":-0.3,"to":2})").get<Span>();
    EXPECT_EQ(span, Span(-0.3f, 2.0f));
    EXPECT_EQ(nlohmann::ordered_json(span).dump(), R"({"from":-0.3,"to":2})");
    // The ends are kept as given, even when the span runs downwards.
    IntSpan ints = nlohmann::json::parse(R"({"from":3,"to":-4})").get<IntSpan>();
    EXPECT_EQ(ints, IntSpan(3, -4));
    EXPECT_EQ(nlohmann::ordered_json(ints).dump(), R"({"from":3,"to":-4})");

    for (const char* text : {R"({"from":1})", R"([1,2])", R"({"from":1,"to":"2"})"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<Span>(), std::invalid_argument) << text;
    }
    // An integer span refuses 2.5 rather than dropping its fraction.
    EXPECT_THROW(nlohmann::json::parse(R"({"from":1,"to":2.5})").get<IntSpan>(),
                 std::invalid_argument);
}

}  // namespace
