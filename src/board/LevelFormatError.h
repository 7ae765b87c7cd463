#pragma once

#include <stdexcept>
#include <string>

namespace Game::Levels {

// Bad level data: a missing or unreadable file, malformed JSON or a board that cannot be built.
// The message is one line, "<source>: <problem>", where the source names the level
// ("level 2-15") or the file path.
class LevelFormatError : public std::runtime_error {
  public:
    LevelFormatError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem), source(source), problem(problem) {}

    const std::string& Source() const { return source; }
    const std::string& Problem() const { return problem; }

  private:
    std::string source;
    std::string problem;
};

}  // namespace Game::Levels
