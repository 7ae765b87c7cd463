// Level files: any text either parses into a blueprint that a board can be built from, or
// fails with LevelFormatError. An accepted level writes back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "board/LevelFormatError.h"
#include "board/LevelReader.h"
#include "board/LevelWriter.h"
#include "board/SolutionNotation.h"

using Game::Levels::LevelBlueprint;
using Game::Levels::LevelFormatError;
using Game::Levels::LevelReader;
using Game::Levels::LevelWriter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelBlueprint blueprint;
    try {
        blueprint = LevelReader::Parse(Fuzz::Text(data, size), "fuzz");
    } catch (const LevelFormatError& error) {
        Fuzz::Check(error.Source() == "fuzz", "the error names the level");
        return 0;
    }
    const std::string written = LevelWriter::Write(blueprint);
    LevelBlueprint reread;
    try {
        reread = LevelReader::Parse(written, "written");
    } catch (const LevelFormatError& error) {
        Fuzz::Check(false, "a written level reads back", error.what());
    }
    Fuzz::Check(LevelWriter::Write(reread) == written, "a written level reads back the same");
    // The reader checked the solution; playing it must not fail later.
    const auto moves = Game::Levels::SolutionNotation::Parse(blueprint.metadata.solutionString);
    Fuzz::Check(
        moves.empty() || static_cast<std::size_t>(blueprint.metadata.pointerCount) <= moves.size(),
        "pointers stay within the solution");
    return 0;
}
