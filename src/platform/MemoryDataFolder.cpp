/*
 * Keeps a folder of files as a map from name to bytes, guarded by one mutex that the folder's
 * methods and its append handles share. Reading, copying or renaming a missing name throws, while
 * removing one does nothing. An append handle holds references to the folder's mutex and map
 * instead of its own copy, so the folder must outlive its handles.
 */
#include "platform/MemoryDataFolder.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

// Appends to the folder's copy of the file; a file removed or renamed meanwhile is made again,
// as an open file on disk would not be, which no caller depends on.
class MemoryAppendFile : public AppendFile {
  public:
    MemoryAppendFile(std::mutex& mutex, std::map<std::string, std::vector<std::uint8_t>>& files,
                     std::string name)
        : mutex(mutex), files(files), name(std::move(name)) {
        std::lock_guard lock(mutex);
        // Indexing the map creates an empty file when the name is new, so opening alone makes it
        // exist; an existing file's length becomes the starting size.
        size = this->files[this->name].size();
    }
    void Append(std::string_view bytes) override {
        std::lock_guard lock(mutex);
        // Looked up by name on each call, so no reference into the map is kept that a removal or
        // rename could leave dangling.
        std::vector<std::uint8_t>& content = files[name];
        content.insert(content.end(), bytes.begin(), bytes.end());
        size += bytes.size();
    }
    std::uint64_t Size() const override { return size; }

  private:
    std::mutex& mutex;
    std::map<std::string, std::vector<std::uint8_t>>& files;
    std::string name;
    std::uint64_t size = 0;
};

}  // namespace

bool MemoryDataFolder::Exists(const std::string& name) const {
    std::lock_guard lock(mutex);
    return files.count(name) != 0;
}

std::vector<std::uint8_t> MemoryDataFolder::ReadAll(const std::string& name) const {
    std::lock_guard lock(mutex);
    auto it = files.find(name);
    if (it == files.end()) {
        throw std::runtime_error("Cannot read data file: " + name);
    }
    return it->second;
}

void MemoryDataFolder::WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(mutex);
    files[name] = bytes;
}

void MemoryDataFolder::Copy(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto it = files.find(from);
    if (it == files.end()) {
        throw std::runtime_error("Cannot read data file: " + from);
    }
    // Adding `to` to a std::map leaves `it` valid, so the source can be read directly.
    files[to] = it->second;
}

void MemoryDataFolder::Remove(const std::string& name) {
    std::lock_guard lock(mutex);
    files.erase(name);
}

void MemoryDataFolder::Rename(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto it = files.find(from);
    if (it == files.end()) {
        throw std::runtime_error("Cannot rename data file: " + from);
    }
    // The bytes are taken out and the old entry erased before the new one is written, so renaming
    // a file to its own name keeps its content.
    std::vector<std::uint8_t> bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
}

std::unique_ptr<AppendFile> MemoryDataFolder::OpenAppend(const std::string& name) {
    return std::make_unique<MemoryAppendFile>(mutex, files, name);
}

std::map<std::string, std::vector<std::uint8_t>> MemoryDataFolder::Files() const {
    std::lock_guard lock(mutex);
    return files;
}

}  // namespace Engine
