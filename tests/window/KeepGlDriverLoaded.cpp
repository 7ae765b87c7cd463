// Keeps Mesa's software GL driver loaded for the whole test run, so that LeakSanitizer can name
// the allocations the driver never frees (scripts/lsan-suppressions.txt suppresses those by
// the driver's name); unloaded at exit, they would show as "<unknown module>".
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        // The libraries SDL's offscreen driver reaches through EGL on Debian; a missing one is
        // simply not there to keep.
        for (const char* library :
             {"libEGL.so.1", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        }
    }
};

const KeepGlDriverLoaded keep;

}  // namespace
