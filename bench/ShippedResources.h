// The shipped asset records (themes, looks, texts) read from the source tree, with texts of the
// benchmark's own laid over them (a bench level in place of 1-1).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/DirectoryResourceFolder.h"

class ShippedResources : public Engine::ResourceFolder {
  public:
    void Add(const std::string& path, std::string text) { texts[path] = std::move(text); }
    std::optional<std::string> ReadText(const std::string& path) const override {
        const auto found = texts.find(path);
        return found != texts.end() ? found->second : assets.ReadText(path);
    }
    std::string Describe() const override { return assets.Describe(); }

  private:
    Engine::DirectoryResourceFolder assets{BURROW_SOURCE_ASSETS};
    std::map<std::string, std::string> texts;
};
