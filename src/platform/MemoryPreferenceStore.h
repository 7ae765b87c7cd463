#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Services.h"

namespace Engine {

// Settings that live only in memory (tools, tests). A key holds an int or a
// string; asking for the other kind gives the default.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

    int SaveCount() const { return saveCount; }
    const std::map<std::string, Value>& Values() const { return values; }

  protected:
    std::map<std::string, Value> values;

  private:
    int saveCount = 0;
};

}  // namespace Engine
