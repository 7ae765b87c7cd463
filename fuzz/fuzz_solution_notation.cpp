// Solution strings: each either parses into moves or fails with std::invalid_argument; the
// moves written back in the notation parse into the same moves.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "board/SolutionNotation.h"

using Game::Levels::NotatedMove;
using Game::Levels::SolutionNotation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<NotatedMove> moves;
    try {
        moves = SolutionNotation::Parse(Fuzz::Text(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::string written;
    // Each move becomes x,z,name with one space between moves and none before the first, so moves
    // at (1,2) and (3,0) give "1,2,name 3,0,name", each with its own direction's name.
    for (const NotatedMove& move : moves) {
        Fuzz::Check(move.direction != nullptr, "every move has a direction");
        written += (written.empty() ? "" : " ") + std::to_string(move.x) + "," +
                   std::to_string(move.z) + "," + std::string(move.direction->name);
    }
    // Outside the try on purpose: text built from accepted moves has to parse, so an exception
    // here escapes and ends the run as a crash.
    const std::vector<NotatedMove> reread = SolutionNotation::Parse(written);
    // The counts are compared before the loop, which uses positions in moves to index reread.
    Fuzz::Check(reread.size() == moves.size(), "written moves read back", written);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Directions are compared as pointers, so both parses must yield the same direction
        // object, not just one with an equal name.
        Fuzz::Check(reread[i].x == moves[i].x && reread[i].z == moves[i].z &&
                        reread[i].direction == moves[i].direction,
                    "written moves read back the same", written);
    }
    return 0;
}
