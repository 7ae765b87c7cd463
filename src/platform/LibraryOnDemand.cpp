// Opens a shared library at its first use and finds its functions by name.
#include "platform/LibraryOnDemand.h"

#include <dlfcn.h>

namespace Engine {

bool LibraryOnDemand::Open() {
    std::call_once(opened, [this] {
        // Kept for the rest of the run: its functions may be called from any thread until exit.
        handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            error = soname + " cannot be loaded: " + (why != nullptr ? why : "unknown reason");
        }
    });
    return handle != nullptr;
}

void* LibraryOnDemand::Symbol(const char* name) {
    if (handle == nullptr) {
        return nullptr;
    }
    void* found = dlsym(handle, name);
    if (found == nullptr) {
        error = soname + " has no " + name;
    }
    return found;
}

}  // namespace Engine
