// Names of the stored language values.
#include "localization/LanguageEnum.h"

#include <iterator>

// Uses the value as an index into NAMES, whose order must match the enum; 12 gives "ko", and 13,
// out of range, gives "13".
std::string LanguageEnumName(LanguageEnum value) {
    static const char* const NAMES[] = {"en", "sv", "de", "fr", "es", "pt", "it",
                                        "ru", "th", "id", "zh", "ja", "ko"};
    const auto index = static_cast<std::int32_t>(value);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(NAMES))) {
        return std::to_string(index);
    }
    return NAMES[index];
}
