#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "board/Level.h"
#include "board/LevelBlueprint.h"
#include "board/LevelId.h"

namespace Game::Levels {

// Finds, parses and checks level files. Every failure is a LevelFormatError naming the level or
// the file, so a caller can report bad data in one line.
class LevelReader {
  public:
    static constexpr std::string_view LEVELS_DIRECTORY = "Levels/";
    // Platform coordinates run from 1 to this; the board adds one empty cell on each side.
    static constexpr int MAX_COORDINATE = 64;
    // As many as fit in the coordinates: one platform per cell.
    static constexpr std::size_t MAX_PLATFORMS = 4096;

    // "Levels/2/15" for pack 2, level 15.
    static std::string ResourcePath(const Tolvik::Levels::Core::LevelId& levelId);
    // "level 2-15": how messages name a shipped level.
    static std::string SourceName(const Tolvik::Levels::Core::LevelId& levelId);

    // Reads the level's text resource through the process's resource folder. Each call returns
    // a fresh blueprint.
    static Level ReadFromResources(const Tolvik::Levels::Core::LevelId& levelId);
    // The level's text resource as ReadFromResources reads it, before parsing; the same errors.
    static std::string ReadTextFromResources(const Tolvik::Levels::Core::LevelId& levelId);
    // Reads a level file at a path; for tools, not used in play.
    static LevelBlueprint ReadFromFileSystem(const std::string& path);

    // Parses level text and checks it; `source` names it in messages.
    static LevelBlueprint Parse(std::string_view text, const std::string& source);
    // Checks that a board can be built from the blueprint: platforms exist, lie within
    // 1..MAX_COORDINATE and do not share a cell; creatures, eggs and wall ends lie on the board;
    // walls join neighbouring cells, no two on one border; no two characters and no two eggs
    // share a cell; there are at most MAX_PLATFORMS platforms, and no more characters and eggs
    // together than platforms; creature kinds are known; the solution string parses;
    // pointerCount is not negative and, with a solution, not larger than it.
    static void Validate(const LevelBlueprint& blueprint, const std::string& source);
};

}  // namespace Game::Levels
