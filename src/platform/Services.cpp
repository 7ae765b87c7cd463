/*
 * Holds the one process-wide set of services and keeps every pointer in it filled. The set is
 * built on the first call to Current, and both that first set and each replacement pass through
 * Complete. DataFolder's fallback for appending is built only on Exists, ReadAll and WriteAll, so
 * a folder type gets it without extra work.
 */
#include "platform/Services.h"

#include <utility>

#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/SystemClock.h"

namespace Engine {

namespace {

// Appends by reading the whole file and writing it back: correct on any folder, and slow.
class RewritingAppendFile : public AppendFile {
  public:
    RewritingAppendFile(DataFolder& folder, std::string name)
        : folder(folder), name(std::move(name)) {
        // The parameter has been moved from by now, so the body must read this->name.
        if (!folder.Exists(this->name)) {
            folder.WriteAll(this->name, {});
        }
        size = folder.ReadAll(this->name).size();
    }
    void Append(std::string_view bytes) override {
        std::vector<std::uint8_t> content = folder.ReadAll(name);
        content.insert(content.end(), bytes.begin(), bytes.end());
        folder.WriteAll(name, content);
        // Reached only when the write succeeded; if it throws, Size keeps its old value.
        size = content.size();
    }
    std::uint64_t Size() const override { return size; }

  private:
    DataFolder& folder;
    std::string name;
    std::uint64_t size = 0;
};

// Fills every unset service with an in-memory default.
Services Complete(Services services) {
    if (!services.clock) {
        services.clock = std::make_shared<SystemClock>();
    }
    if (!services.random) {
        services.random = std::make_shared<MersenneRandomSource>(0);
    }
    if (!services.preferences) {
        services.preferences = std::make_shared<MemoryPreferenceStore>();
    }
    if (!services.dataFolder) {
        services.dataFolder = std::make_shared<MemoryDataFolder>();
    }
    if (!services.resources) {
        services.resources = std::make_shared<MemoryResourceFolder>();
    }
    if (!services.systemLanguage) {
        services.systemLanguage = std::make_shared<FixedSystemLanguage>(SystemLanguage::ENGLISH);
    }
    return services;
}

}  // namespace

std::unique_ptr<AppendFile> DataFolder::OpenAppend(const std::string& name) {
    return std::make_unique<RewritingAppendFile>(*this, name);
}

Services& Services::Current() {
    static Services current = Complete({});
    return current;
}

Services Services::Replace(Services next) {
    Services& current = Current();
    Services previous = std::move(current);
    // Services left unset in next get fresh defaults, not the ones just replaced. The set is
    // assigned in place, so references from Current stay valid and show the new services.
    current = Complete(std::move(next));
    return previous;
}

}  // namespace Engine
