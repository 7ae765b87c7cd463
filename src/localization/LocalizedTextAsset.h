// A text the player reads, held in each of the thirteen languages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "localization/CompositeFormat.h"
#include "localization/StringableAsset.h"

namespace Tolvik::Utilities::Core {
class Language;
}

namespace Tolvik::Assets::Texts::Core {

class LocalizedTextAsset : public Tolvik::Assets::Core::StringableAsset {
  public:
    using Language = Tolvik::Utilities::Core::Language;

    // The field of that language; a language object outside the table gives `english`.
    std::string Get(const Language& language) const override;
    // The text of that language with its placeholders filled from `args`. Throws FormatError
    // naming the asset and the language when the template is bad or a value is missing.
    std::string Populated(const Language& language, const std::vector<FormatArgument>& args) const;

    // The field of the language at `index` in the table order (0 = english).
    std::string& Field(std::size_t index);
    const std::string& Field(std::size_t index) const;

    // Where the asset comes from, for messages ("game.levelTitle").
    std::string name;

    std::string english;
    std::string swedish;
    std::string german;
    std::string french;
    std::string spanish;
    std::string portuguese;
    std::string italian;
    std::string russian;
    std::string thai;
    std::string indonesian;
    std::string chinese;
    std::string japanese;
    std::string korean;
};

}  // namespace Tolvik::Assets::Texts::Core
