// Every text of the game, read from the records under texts/ in the resource folder.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizedTextAsset.h"

namespace Engine {
class ResourceFolder;
}

namespace Tolvik::Assets::Texts::Core {

// A text record that breaks the format; the message names the file and the text.
class TextFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text assets of every screen, by key "<file>.<text>" ("game.levelTitle").
//
// A file is one JSON object: each member a text, named in camelCase, whose value is an object of
// the thirteen strings keyed by ISO code in the table's order (en, sv, de, ... ko). Every string
// is non-empty, reads as a template (a brace is always a placeholder), and uses the same
// placeholders as the other twelve. texts/index.json lists the files: {"files": ["common", ...]}.
class TextAssets {
  public:
    static constexpr const char* DIRECTORY = "texts/";
    static constexpr const char* INDEX_PATH = "texts/index.json";

    // Every file that the index lists. Throws TextFormatError naming the file and the problem,
    // also when the index or a file it lists is missing.
    static TextAssets Load(const Engine::ResourceFolder& resources);

    // Adds the texts of one file, keyed "<file>.<text>"; `source` names it in messages.
    void AddFile(std::string_view json, const std::string& file, const std::string& source);

    bool Has(const std::string& key) const;
    // Throws std::out_of_range "No text asset: " followed by the key.
    std::shared_ptr<const LocalizedTextAsset> Get(const std::string& key) const;
    // The texts whose key starts with `prefix`, in file order: a series such as the compliments.
    std::vector<std::shared_ptr<const LocalizedTextAsset>> WithPrefix(
        const std::string& prefix) const;
    // Every key, in the order of the files and of the texts in them.
    const std::vector<std::string>& Keys() const { return keys; }
    const std::vector<std::string>& Files() const { return files; }

  private:
    std::map<std::string, std::shared_ptr<const LocalizedTextAsset>> assets;
    std::vector<std::string> keys;
    std::vector<std::string> files;
};

}  // namespace Tolvik::Assets::Texts::Core
