#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/Services.h"

namespace Engine {

// Text resources in a folder on disk. Paths are relative and looked up exactly as
// written; absolute paths and paths that climb out with ".." are not resources.
class DirectoryResourceFolder : public ResourceFolder {
  public:
    explicit DirectoryResourceFolder(std::filesystem::path root);

    std::optional<std::string> ReadText(const std::string& path) const override;
    std::string Describe() const override { return root.string(); }
    const std::filesystem::path& Root() const { return root; }

  private:
    std::filesystem::path root;
};

// Text resources held in memory (tests, generated levels).
class MemoryResourceFolder : public ResourceFolder {
  public:
    void Add(const std::string& path, std::string text) { texts[path] = std::move(text); }
    std::optional<std::string> ReadText(const std::string& path) const override;
    std::string Describe() const override { return "(memory)"; }

  private:
    std::map<std::string, std::string> texts;
};

// The resource folder: the --data-dir option when given (it must exist), else the
// first folder that exists of <exe dir>/assets, <exe dir>/../share/burrow/assets and
// the source tree's assets. Throws std::runtime_error listing the places tried.
std::filesystem::path FindResourceFolder(const std::optional<std::filesystem::path>& dataDirOption,
                                         const std::filesystem::path& exeDir);

// The folder of the running executable (from /proc/self/exe).
std::filesystem::path ExecutableDirectory();

}  // namespace Engine
