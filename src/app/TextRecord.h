// A small reader of the text records under assets/texts/: each key holds one string per
// language, by ISO code. The gallery reads its sample lines with it.
#pragma once

#include <array>
#include <map>
#include <string>

namespace Engine {
class ResourceFolder;
}

namespace App {

// The thirteen languages of the game, in the order the settings list them.
inline constexpr std::array<const char*, 13> LANGUAGE_CODES = {
    "en", "sv", "de", "fr", "es", "pt", "it", "ru", "th", "id", "zh", "ja", "ko"};

class TextRecord {
  public:
    // Throws AssetFormatError naming the record: missing, not JSON, a key without a string
    // for every language.
    static TextRecord Load(const Engine::ResourceFolder& resources, const std::string& path);
    static TextRecord Parse(const std::string& text, const std::string& path);

    // The string of a key in a language; throws std::out_of_range naming the key.
    const std::string& Get(const std::string& key, const std::string& language) const;
    bool Has(const std::string& key) const { return strings.count(key) != 0; }

  private:
    std::string path;
    std::map<std::string, std::map<std::string, std::string>> strings;
};

}  // namespace App
