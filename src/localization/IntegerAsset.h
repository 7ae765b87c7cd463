// A number that the game both uses and shows: a price, an earning.
#pragma once

#include <string>

#include "localization/StringableAsset.h"

namespace Tolvik::Assets::Core {

class IntegerAsset : public StringableAsset {
  public:
    IntegerAsset() = default;
    explicit IntegerAsset(int value) : value(value) {}

    // Plain decimal digits, with a minus sign when negative, in every language.
    std::string Get(const Tolvik::Utilities::Core::Language& language) const override;

    int value = 0;
};

}  // namespace Tolvik::Assets::Core
