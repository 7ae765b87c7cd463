/*
 * Checks the parsing of solution texts, in which single spaces separate moves and commas separate
 * the x, z and direction of a move. Parsing happens in full when the solution is created, so a bad
 * move shows up there as an exception and not when the move is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "guidance/SolutionFactory.h"

namespace {

using Game::Solutions::SolutionFactory;
using Game::Solutions::SolutionMove;
using Tolvik::Data::Spatial::Direction;

TEST(SolutionFactory, AnEmptyStringIsNoSolution) {
    EXPECT_EQ(SolutionFactory::Create(""), nullptr);
}

TEST(SolutionFactory, ParsesMovesInOrderIgnoringPiecesAfterTheThird) {
    const auto one = SolutionFactory::Create("2,3,N");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetMoveCount(), 1);

    const auto three = SolutionFactory::Create("2,3,N 4,1,W -1,12,S");
    ASSERT_EQ(three->GetMoveCount(), 3);
    EXPECT_EQ(three->GetMove(1).GetX(), 4);
    EXPECT_EQ(three->GetMove(1).GetZ(), 1);
    // The addresses are compared: a parsed move refers to the shared direction object and not to a
    // copy.
    EXPECT_EQ(&three->GetMove(1).GetDirection(), &Direction::WEST());
    EXPECT_EQ(three->GetMove(2).DebugOutput(), "-1,12,S");

    const SolutionMove extra = SolutionFactory::ToMove("3,1,E,extra");
    EXPECT_EQ(extra.DebugOutput(), "3,1,E");
    EXPECT_EQ(&extra.GetDirection(), &Direction::EAST());
}

TEST(SolutionFactory, MalformedStringsFailWhileParsing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Spaces are not trimmed or merged, so a doubled, leading or trailing one creates an empty
    // move, which fails at its first number. Direction names must match exactly, including their
    // case.
    const Case cases[] = {
        {"2,3,n", "Bad move 1 \"2,3,n\": Couldn't find Direction with name: n"},
        {"2,3,N  4,1,W", "Bad move 2 \"\": Not an integer: \"\""},
        {" 2,3,N", "Bad move 1 \"\": Not an integer: \"\""},
        {"2,3,N ", "Bad move 2 \"\": Not an integer: \"\""},
        {"2,3", "Bad move 1 \"2,3\": Too few parts in move: \"2,3\""},
        {"2,x,N", "Bad move 1 \"2,x,N\": Not an integer: \"x\""},
        {"2.5,3,N", "Bad move 1 \"2.5,3,N\": Not an integer: \"2.5\""},
        {"99999999999,3,N", "Not an integer: \"99999999999\""},
        {"2,3,NE", "Couldn't find Direction with name: NE"},
    };
    for (const Case& c : cases) {
        try {
            SolutionFactory::Create(c.text);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const std::invalid_argument& error) {
            // Looks for the text within the message, because some cases list only its inner part
            // without the move's number.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

}  // namespace
