// Reading a text record of thirteen languages.
#include "app/TextRecord.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/Services.h"
#include "presentation/AssetFormatError.h"

namespace App {

// Turns a JSON text of keys, each with one string per language, into a two-level map and looks
// strings up in it. Load fetches the text and passes it to Parse, which throws on the first entry
// that breaks a rule, so a record it returns holds a string for every code in LANGUAGE_CODES under
// each key. Get relies on that map and throws on an unknown key or language.
TextRecord TextRecord::Load(const Engine::ResourceFolder& resources, const std::string& path) {
    const auto text = resources.ReadText(path);
    if (!text) {
        throw Game::Assets::AssetFormatError(path + ": no such text record in " +
                                             resources.Describe());
    }
    return Parse(*text, path);
}

TextRecord TextRecord::Parse(const std::string& text, const std::string& path) {
    // With exceptions turned off, broken text gives a discarded value. That is not an object
    // either, so the next check catches both cases.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        throw Game::Assets::AssetFormatError(path + ": not a JSON object of keys");
    }
    TextRecord record;
    record.path = path;
    for (const auto& [key, translations] : json.items()) {
        if (!translations.is_object()) {
            throw Game::Assets::AssetFormatError(path + ": " + key +
                                                 ": not an object of languages");
        }
        auto& byLanguage = record.strings[key];
        // Walks the code list, not the record's own entries: a language outside the list is
        // neither stored nor reported.
        for (const char* code : LANGUAGE_CODES) {
            const auto found = translations.find(code);
            if (found == translations.end() || !found->is_string()) {
                throw Game::Assets::AssetFormatError(path + ": " + key + ": no string for \"" +
                                                     code + "\"");
            }
            byLanguage[code] = found->get<std::string>();
        }
    }
    return record;
}

const std::string& TextRecord::Get(const std::string& key, const std::string& language) const {
    const auto found = strings.find(key);
    if (found == strings.end()) {
        throw std::out_of_range(path + ": no key \"" + key + "\"");
    }
    const auto text = found->second.find(language);
    if (text == found->second.end()) {
        throw std::out_of_range(path + ": " + key + ": no language \"" + language + "\"");
    }
    return text->second;
}

}  // namespace App
