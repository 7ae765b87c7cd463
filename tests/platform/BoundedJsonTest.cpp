// JSON parsing with a depth limit and, on request, no key twice in an object.
#include "platform/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace PlatformTests {
namespace {

using Engine::DuplicateKeys;
using Engine::JsonLimitError;
using Engine::ParseBoundedJson;

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(BoundedJson, RefusesNestingDeeperThan64Levels) {
    EXPECT_NO_THROW(ParseBoundedJson(Nested(64)));
    EXPECT_NO_THROW(ParseBoundedJson(R"({"a":)" + Nested(63) + "}"));
    EXPECT_THROW(ParseBoundedJson(Nested(65)), JsonLimitError);
    EXPECT_THROW(ParseBoundedJson(R"({"a":)" + Nested(64) + "}"), JsonLimitError);
    // Refused as it is met: megabytes of '[' are never built.
    EXPECT_THROW(ParseBoundedJson(std::string(std::size_t{16} << 20, '[')), JsonLimitError);
    // The ordered kind, as the progress and asset readers use it.
    EXPECT_THROW(ParseBoundedJson<nlohmann::ordered_json>(Nested(100)), JsonLimitError);
}

TEST(BoundedJson, DuplicateKeysAreRefusedOnlyWhenAskedAndOnlyWithinOneObject) {
    const std::string twice = R"({"a":1,"b":{"a":2},"a":3})";
    EXPECT_EQ(ParseBoundedJson(twice)["a"], 3);  // the library's reading: the last one wins
    try {
        ParseBoundedJson(twice, DuplicateKeys::REFUSED);
        FAIL() << "accepted";
    } catch (const JsonLimitError& error) {
        EXPECT_EQ(std::string(error.what()), "key \"a\" appears twice in one object");
    }
    // The same key in sibling and nested objects is no duplicate.
    EXPECT_NO_THROW(
        ParseBoundedJson(R"([{"x":1},{"x":2,"y":{"x":3}},{"x":4}])", DuplicateKeys::REFUSED));
    EXPECT_THROW(ParseBoundedJson(R"([{"x":1},{"y":{"z":1,"z":2}}])", DuplicateKeys::REFUSED),
                 JsonLimitError);
    // Malformed text still fails in the parser, with its own exception.
    EXPECT_THROW(ParseBoundedJson("{", DuplicateKeys::REFUSED), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace PlatformTests
