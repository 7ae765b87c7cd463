// The text records and their templates: any text either reads as records whose every string
// fills with enough values, or fails with TextFormatError; as a template it formats or fails
// with FormatError.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "localization/CompositeFormat.h"
#include "localization/Language.h"
#include "localization/TextAssets.h"

using Tolvik::Assets::Texts::Core::CompositeFormat;
using Tolvik::Assets::Texts::Core::FormatArgument;
using Tolvik::Assets::Texts::Core::FormatError;
using Tolvik::Assets::Texts::Core::TextAssets;
using Tolvik::Assets::Texts::Core::TextFormatError;
using Tolvik::Utilities::Core::Language;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    try {
        CompositeFormat::Format(text, {1, "two", -3});
    } catch (const FormatError&) {
    }

    TextAssets texts;
    try {
        texts.AddFile(text, "fuzz", "fuzz.json");
    } catch (const TextFormatError&) {
        return 0;
    }
    for (const std::string& key : texts.Keys()) {
        const auto asset = texts.Get(key);
        const auto placeholders = CompositeFormat::Placeholders(asset->english);
        std::vector<FormatArgument> args;
        for (int i = 0; i <= (placeholders.empty() ? -1 : *placeholders.rbegin()); ++i) {
            args.emplace_back(i);
        }
        for (const Language* language : Language::ALL()) {
            Fuzz::Check(!asset->Get(*language).empty(), "no string is empty", key);
            Fuzz::Check(CompositeFormat::Placeholders(asset->Get(*language)) == placeholders,
                        "the languages share their placeholders", key);
            asset->Populated(*language, args);  // a FormatError here escapes: a crash
        }
    }
    return 0;
}
