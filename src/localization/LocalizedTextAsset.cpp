// Picks and fills the string of one language.
#include "localization/LocalizedTextAsset.h"

#include <stdexcept>

#include "localization/Language.h"

namespace Tolvik::Assets::Texts::Core {

using Tolvik::Utilities::Core::Language;

// Finds a text by position: Get turns a language into its index in Language::ALL, and Field turns
// that index into one of the string members. Populated then fills the placeholders of the string
// that Get returns. The list of fields must therefore keep the order of the language table.
std::string& LocalizedTextAsset::Field(std::size_t index) {
    std::string* const fields[] = {&english,    &swedish,  &german,  &french, &spanish,
                                   &portuguese, &italian,  &russian, &thai,   &indonesian,
                                   &chinese,    &japanese, &korean};
    // Catches a changed language count at compile time, but not a changed order.
    static_assert(std::size(fields) == Language::COUNT);
    if (index >= Language::COUNT) {
        throw std::out_of_range("No language at index: " + std::to_string(index));
    }
    return *fields[index];
}

const std::string& LocalizedTextAsset::Field(std::size_t index) const {
    // The cast lets both overloads share one list; the other overload changes nothing itself, and
    // the result is const again.
    return const_cast<LocalizedTextAsset*>(this)->Field(index);
}

std::string LocalizedTextAsset::Get(const Language& language) const {
    const auto& all = Language::ALL();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == &language) {
            return Field(i);
        }
    }
    return english;
}

std::string LocalizedTextAsset::Populated(const Language& language,
                                          const std::vector<FormatArgument>& args) const {
    try {
        return CompositeFormat::Format(Get(language), args);
    } catch (const FormatError& error) {
        throw FormatError("Text asset " + (name.empty() ? std::string("(unnamed)") : name) + " [" +
                          language.isoCode + "]: " + error.what());
    }
}

}  // namespace Tolvik::Assets::Texts::Core
