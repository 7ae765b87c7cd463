#pragma once

#include <string>

namespace Tolvik {

// The shortest decimal text that reads back as the same float ("0.1", "3.8", "-1", "nan").
// Used after the fixed text of every error message that shows a number.
std::string FormatFloat(float value);

}  // namespace Tolvik
