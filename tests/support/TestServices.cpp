/*
 * Builds the in-process services and the temporary folder that tests run on.
 */
#include "support/TestServices.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"

namespace Burrow::Testing {

TestServices::TestServices()
    : clock(std::make_shared<FakeClock>()), random(std::make_shared<ScriptedRandom>()) {
    // The same objects stay reachable through their concrete types, so a test can steer them after
    // installing the services.
    services.clock = clock;
    services.random = random;
    services.preferences = std::make_shared<Engine::MemoryPreferenceStore>();
    services.dataFolder = std::make_shared<Engine::MemoryDataFolder>();
    services.resources = std::make_shared<Engine::MemoryResourceFolder>();
}

TempDirectory::TempDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder: " + pattern);
    }
    path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Burrow::Testing
