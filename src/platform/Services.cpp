#include "platform/Services.h"

#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/SystemClock.h"

namespace Engine {

namespace {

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
    if (!services.linkOpener) {
        services.linkOpener = std::make_shared<MemoryLinkOpener>();
    }
    if (!services.installedApps) {
        services.installedApps = std::make_shared<NoInstalledApps>();
    }
    return services;
}

}  // namespace

Services& Services::Current() {
    static Services current = Complete({});
    return current;
}

Services Services::Replace(Services next) {
    Services& current = Current();
    Services previous = std::move(current);
    current = Complete(std::move(next));
    return previous;
}

}  // namespace Engine
