// An asset record that has a text in every language: a localized text, or a number.
#pragma once

#include <string>

namespace Tolvik::Utilities::Core {
class Language;
}

namespace Tolvik::Assets::Core {

class StringableAsset {
  public:
    virtual ~StringableAsset() = default;
    virtual std::string Get(const Tolvik::Utilities::Core::Language& language) const = 0;
};

}  // namespace Tolvik::Assets::Core
