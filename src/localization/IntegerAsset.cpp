// A number shown the same in every language.
#include "localization/IntegerAsset.h"

namespace Tolvik::Assets::Core {

std::string IntegerAsset::Get(const Tolvik::Utilities::Core::Language& /*language*/) const {
    return std::to_string(value);
}

}  // namespace Tolvik::Assets::Core
