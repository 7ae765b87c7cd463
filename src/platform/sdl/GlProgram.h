// The renderers' GL programs: a vertex and a fragment shader compiled and linked in one step.
#pragma once

namespace Engine::Sdl {

// Each stage's text is its prefix (the #version line and any defines; empty when the source
// starts with them) followed by its source. Throws std::runtime_error "<what> shader does not
// compile: <log>" or "<what> shader program does not link: <log>".
unsigned LinkProgram(const char* what, const char* vertexPrefix, const char* vertexSource,
                     const char* fragmentPrefix, const char* fragmentSource);

}  // namespace Engine::Sdl
