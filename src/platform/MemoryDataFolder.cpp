#include "platform/MemoryDataFolder.h"

#include <stdexcept>

namespace Engine {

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
    std::vector<std::uint8_t> bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
}

std::map<std::string, std::vector<std::uint8_t>> MemoryDataFolder::Files() const {
    std::lock_guard lock(mutex);
    return files;
}

}  // namespace Engine
