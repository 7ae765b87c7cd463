// Reads and checks the text records.
#include "localization/TextAssets.h"

#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "localization/Language.h"
#include "platform/Services.h"

namespace Tolvik::Assets::Texts::Core {

namespace {

using Json = nlohmann::ordered_json;
using Tolvik::Utilities::Core::Language;

// camelCase names: file names and text names alike, so a key never holds a path or a dot.
bool IsName(std::string_view name) {
    // The emptiness test comes first so that name[0] exists. "levelTitle" passes; "LevelTitle",
    // "2players" and "level.title" do not.
    if (name.empty() || !(name[0] >= 'a' && name[0] <= 'z')) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Parses, refusing a key given twice in one object (the reader would keep only the last).
Json Parse(std::string_view text, const std::string& source) {
    // One set of keys for each object still open, innermost last, so "en" may appear in every text
    // of a file but not twice in the same text.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const Json::parser_callback_t callback = [&](int /*depth*/, Json::parse_event_t event,
                                                 Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            open.pop_back();
        } else if (event == Json::parse_event_t::key && !open.empty()) {
            const std::string key = parsed.get<std::string>();
            // Only the first repeated key is kept for the message: in {"a":1,"a":2} the second
            // insert fails and "a" is remembered.
            if (!open.back().insert(key).second && duplicate.empty()) {
                duplicate = key;
            }
        }
        // Returning false would make the parser drop the value, so the callback only observes.
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, callback);
    } catch (const Json::exception& e) {
        throw TextFormatError(source + ": not valid JSON: " + e.what());
    }
    // Tested after parsing, so malformed JSON is reported ahead of a repeated key.
    if (!duplicate.empty()) {
        throw TextFormatError(source + ": \"" + duplicate + "\" is given twice");
    }
    if (!json.is_object()) {
        throw TextFormatError(source + ": not a JSON object");
    }
    return json;
}

std::string LanguageOrder() {
    std::string order;
    for (const Language* language : Language::ALL()) {
        order += (order.empty() ? "" : ", ") + language->isoCode;
    }
    return order;
}

LocalizedTextAsset ReadText(const Json& value, const std::string& key, const std::string& where) {
    const auto& all = Language::ALL();
    if (!value.is_object()) {
        throw TextFormatError(where + ": not an object of the thirteen languages");
    }
    std::size_t i = 0;
    for (const auto& [code, text] : value.items()) {
        // The bound is tested first so that a fourteenth key does not index past the table.
        // ordered_json iterates in file order, which makes the place meaningful: "de" right after
        // "en" fails as found at place 2.
        if (i >= all.size() || code != all[i]->isoCode) {
            throw TextFormatError(where + ": the languages must be exactly " + LanguageOrder() +
                                  ", in that order; found \"" + code + "\" at place " +
                                  std::to_string(i + 1));
        }
        ++i;
    }
    // The loop has already refused extra keys, so a difference means too few, and all[i] is the
    // first one missing: with twelve languages read, i is 12 and names "ko".
    if (i != all.size()) {
        throw TextFormatError(where + ": \"" + all[i]->isoCode + "\" is missing");
    }

    LocalizedTextAsset asset;
    asset.name = key;
    std::set<int> expected;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::string& code = all[index]->isoCode;
        const Json& text = value.at(code);
        if (!text.is_string()) {
            throw TextFormatError(where + " [" + code + "]: not a string");
        }
        std::string string = text.get<std::string>();
        if (string.empty()) {
            throw TextFormatError(where + " [" + code + "]: empty");
        }
        std::set<int> placeholders;
        // Parsing each template while loading brings out a stray brace here, before a player
        // reaches the text.
        try {
            placeholders = CompositeFormat::Placeholders(string);
        } catch (const FormatError& error) {
            throw TextFormatError(where + " [" + code + "]: " + error.what());
        }
        // English is first in the table, so its placeholders are the reference for the twelve that
        // follow. Sets are compared, so order and repetition are free: "{1} {0} {0}" agrees with
        // "{0} {1}", while "{0}" alone does not.
        if (index == 0) {
            expected = placeholders;
        } else if (placeholders != expected) {
            const auto list = [](const std::set<int>& set) {
                std::string text;
                for (const int n : set) {
                    text += (text.empty() ? "{" : ", {") + std::to_string(n) + "}";
                }
                return text.empty() ? std::string("none") : text;
            };
            throw TextFormatError(where + " [" + code + "]: placeholders " + list(placeholders) +
                                  " differ from the English " + list(expected));
        }
        // The index is a position in Language::ALL, the same order that Field uses.
        asset.Field(index) = std::move(string);
    }
    return asset;
}

}  // namespace

// Works in two passes: each record is read and checked into a local list, and only then are the
// members touched, so a bad record leaves the earlier contents as they were. `source` serves only
// for messages, while `file` becomes the first half of each key.
void TextAssets::AddFile(std::string_view json, const std::string& file,
                         const std::string& source) {
    if (!IsName(file)) {
        throw TextFormatError(source + ": a text file is named in camelCase, not \"" + file + "\"");
    }
    const Json records = Parse(json, source);
    std::vector<std::pair<std::string, std::shared_ptr<const LocalizedTextAsset>>> read;
    for (const auto& [name, value] : records.items()) {
        const std::string where = source + ": \"" + name + "\"";
        if (!IsName(name)) {
            throw TextFormatError(where + ": a text is named in camelCase");
        }
        // File "game" and text "levelTitle" give "game.levelTitle". IsName refuses dots in both
        // halves, so two different pairs cannot form the same key.
        const std::string key = file + "." + name;
        // Looks only at files added before; a name repeated within this file was already refused
        // by Parse.
        if (assets.count(key) != 0) {
            throw TextFormatError(where + ": " + key + " is already defined");
        }
        read.emplace_back(key,
                          std::make_shared<const LocalizedTextAsset>(ReadText(value, key, where)));
    }
    if (read.empty()) {
        throw TextFormatError(source + ": holds no texts");
    }
    // Only a file that reads whole is added.
    for (auto& [key, asset] : read) {
        // `keys` records the order of loading, which WithPrefix follows.
        keys.push_back(key);
        assets.emplace(key, std::move(asset));
    }
    files.push_back(file);
}

// Reads the index, then passes each listed file to AddFile in index order. The result is built in
// a local object, so one bad file makes the whole load throw and no partial set is returned.
TextAssets TextAssets::Load(const Engine::ResourceFolder& resources) {
    const std::string indexSource = resources.Describe() + "/" + INDEX_PATH;
    const std::optional<std::string> indexText = resources.ReadText(INDEX_PATH);
    if (!indexText) {
        throw TextFormatError(indexSource + ": not found");
    }
    const Json index = Parse(*indexText, indexSource);
    const auto list = index.find("files");
    // The order of the tests matters: `list` may be dereferenced only once it is known not to be
    // end(). The size test refuses members beside "files".
    if (list == index.end() || !list->is_array() || list->empty() || index.size() != 1) {
        throw TextFormatError(indexSource +
                              ": needs exactly one member, \"files\": a non-empty array of names");
    }
    TextAssets texts;
    for (const Json& entry : *list) {
        if (!entry.is_string()) {
            throw TextFormatError(indexSource + ": a file name is not a string: " + entry.dump());
        }
        const std::string file = entry.get<std::string>();
        const std::string path = std::string(DIRECTORY) + file + ".json";
        const std::string source = resources.Describe() + "/" + path;
        // Comes before ReadText, so a name with a slash or dots is refused before its path is
        // read.
        if (!IsName(file)) {
            throw TextFormatError(indexSource + ": a text file is named in camelCase, not \"" +
                                  file + "\"");
        }
        // Without this test AddFile would still refuse the second reading, but with a message
        // about a text already defined instead of the index entry.
        if (std::find(texts.files.begin(), texts.files.end(), file) != texts.files.end()) {
            throw TextFormatError(indexSource + ": \"" + file + "\" is listed twice");
        }
        const std::optional<std::string> text = resources.ReadText(path);
        if (!text) {
            throw TextFormatError(source + ": not found (listed in " + indexSource + ")");
        }
        texts.AddFile(*text, file, source);
    }
    return texts;
}

bool TextAssets::Has(const std::string& key) const {
    return assets.count(key) != 0;
}

std::shared_ptr<const LocalizedTextAsset> TextAssets::Get(const std::string& key) const {
    const auto found = assets.find(key);
    if (found == assets.end()) {
        throw std::out_of_range("No text asset: " + key);
    }
    // The caller shares ownership, so the asset stays alive even if this TextAssets is destroyed
    // first.
    return found->second;
}

std::vector<std::shared_ptr<const LocalizedTextAsset>> TextAssets::WithPrefix(
    const std::string& prefix) const {
    std::vector<std::shared_ptr<const LocalizedTextAsset>> found;
    for (const std::string& key : keys) {
        // With start position 0, rfind can match only at the beginning of the key. The prefix
        // "game." selects "game.levelTitle"; plain "game" would also select "gameOver.title", and
        // an empty prefix selects every text.
        if (key.rfind(prefix, 0) == 0) {
            found.push_back(assets.at(key));
        }
    }
    return found;
}

}  // namespace Tolvik::Assets::Texts::Core
