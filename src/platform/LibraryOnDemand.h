// A shared library opened when it is first needed, not at the program's start: the first
// frame does without sound, music and image files, and every library linked in is loaded and
// relocated before main.
#pragma once

#include <mutex>
#include <string>

namespace Engine {

class LibraryOnDemand {
  public:
    explicit LibraryOnDemand(std::string soname) : soname(std::move(soname)) {}
    LibraryOnDemand(const LibraryOnDemand&) = delete;
    LibraryOnDemand& operator=(const LibraryOnDemand&) = delete;

    // Opens it once, from any thread; false when it cannot be loaded, Error() says why.
    bool Open();
    const std::string& Error() const { return error; }

    // Points `to` at the symbol of that name of the opened library; false when it is not
    // there (Error() names it). Call after Open().
    template <typename Function>
    bool Bind(Function*& to, const char* name) {
        to = reinterpret_cast<Function*>(Symbol(name));
        return to != nullptr;
    }

  private:
    void* Symbol(const char* name);

    std::string soname;
    std::once_flag opened;
    void* handle = nullptr;
    std::string error;
};

}  // namespace Engine
