#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemLanguage.h"

namespace Engine {

// Clock ticks are 100 ns: this many make a second.
inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

// UTC clock in ticks: 100 ns since 0001-01-01 00:00:00 UTC.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
};

// The one random source of the process; seedable so runs can be repeated.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform integer in [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform float in [0, 1).
    virtual float Value() = 0;
    virtual void Seed(std::uint64_t seed) = 0;
};

// The player's settings: ints and strings by key.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes the settings to their backing store.
    virtual void Save() = 0;
};

// A file of the data folder held open to grow at its end, so that a log costs one write per
// line and no open. Appends throw std::runtime_error on failure. A handle may not outlive the
// folder that opened it.
class AppendFile {
  public:
    virtual ~AppendFile() = default;
    // Writes all of `bytes` at the end of the file.
    virtual void Append(std::string_view bytes) = 0;
    // The file's size in bytes as this handle knows it: at the open, plus what it wrote.
    virtual std::uint64_t Size() const = 0;
};

// The app's private data folder. Names are plain file names inside it.
// Reads and writes throw std::runtime_error on failure.
class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::vector<std::uint8_t> ReadAll(const std::string& name) const = 0;
    // Replaces the file atomically: temporary file, flush to disk, rename over the target.
    virtual void WriteAll(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
    // Copies atomically, the same way as WriteAll.
    virtual void Copy(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& name) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // The file opened for appending, made empty when it does not exist. Appends are not
    // flushed to disk one by one: a log, not a save. The fallback rewrites the whole file at
    // every append; the real folders keep it open.
    virtual std::unique_ptr<AppendFile> OpenAppend(const std::string& name);
    // Where the folder lives, for messages; empty for folders that live in memory.
    virtual std::string Describe() const = 0;
};

// Read-only text resources below the resource folder (assets/).
class ResourceFolder {
  public:
    virtual ~ResourceFolder() = default;
    // The resource at a path relative to the folder, looked up exactly as written;
    // empty when it does not exist.
    virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
    // Where the folder lives, for messages.
    virtual std::string Describe() const = 0;
};

// Process-wide services. src/app/ sets them at start; tests replace them.
struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<DataFolder> dataFolder;
    std::shared_ptr<ResourceFolder> resources;
    std::shared_ptr<SystemLanguageSource> systemLanguage;

    // The current context. Starts with in-memory defaults so that nothing ever
    // dereferences an unset service.
    static Services& Current();
    // Replaces the whole context; returns the previous one.
    static Services Replace(Services next);
};

// Sets a context for the lifetime of the scope and restores the previous one.
class ScopedServices {
  public:
    explicit ScopedServices(Services next) : previous(Services::Replace(std::move(next))) {}
    ~ScopedServices() { Services::Replace(std::move(previous)); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

  private:
    Services previous;
};

}  // namespace Engine
