#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Services.h"
#include "support/FakeClock.h"
#include "support/ScriptedRandom.h"

namespace Burrow::Testing {

// Services that touch nothing outside the process: a fake clock, a scripted random
// source, in-memory preferences, data folder and resources. Each member can be
// replaced before the set is installed with Engine::ScopedServices.
struct TestServices {
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<ScriptedRandom> random;
    Engine::Services services;

    TestServices();
};

// A fresh empty folder under the system's temporary folder, removed with its contents
// when the object goes.
class TempDirectory {
  public:
    explicit TempDirectory(const std::string& prefix = "burrow-test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

}  // namespace Burrow::Testing
