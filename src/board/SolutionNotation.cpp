/*
 * Reads solution text in two levels of splitting: spaces separate the moves, commas the parts of a
 * move. Errors start in the innermost step and are wrapped once on the way out with the move's
 * number and text. The first bad move ends the parse, so a caller gets either the whole solution
 * or an exception.
 */
#include "board/SolutionNotation.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/Excerpt.h"

namespace Game::Levels {

namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and empty text gives one empty piece. The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::int32_t ParseInteger(std::string_view piece) {
    std::int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, error] = std::from_chars(piece.data(), end, value);
    // from_chars stops at the first character it cannot use, so comparing ptr with end is what
    // rejects "3a". Leading spaces, a plus sign and values outside 32 bits fail too.
    if (piece.empty() || error != std::errc() || ptr != end) {
        throw std::invalid_argument("Not an integer: \"" + Engine::Excerpt(piece) + "\"");
    }
    return value;
}

}  // namespace

std::vector<NotatedMove> SolutionNotation::Parse(std::string_view solutionString) {
    std::vector<NotatedMove> moves;
    // Split would return one empty piece here, and a level without a solution would fail as a bad
    // first move.
    if (solutionString.empty()) {
        return moves;
    }
    for (std::string_view piece : Split(solutionString, ' ')) {
        try {
            moves.push_back(ParseMove(piece));
        } catch (const std::invalid_argument& error) {
            // The failed move was not added, so size() + 1 is its number counted from one: after
            // two good moves this says "Bad move 3".
            throw std::invalid_argument("Bad move " + std::to_string(moves.size() + 1) + " \"" +
                                        Engine::Excerpt(piece) + "\": " + error.what());
        }
    }
    return moves;
}

NotatedMove SolutionNotation::ParseMove(std::string_view moveString) {
    const std::vector<std::string_view> parts = Split(moveString, ',');
    // Each piece is read in turn, so an empty move fails on its x, like any bad x.
    const auto part = [&](std::size_t index) {
        // Checked only when a part is asked for, so "a" fails as not an integer, while "1" passes
        // its x and then fails for too few parts.
        if (index >= parts.size()) {
            throw std::invalid_argument("Too few parts in move: \"" + Engine::Excerpt(moveString) +
                                        "\"");
        }
        return parts[index];
    };
    NotatedMove move;
    move.x = ParseInteger(part(0));
    move.z = ParseInteger(part(1));
    move.direction = &Tolvik::Data::Spatial::Direction::ForName(part(2));
    return move;
}

}  // namespace Game::Levels
