// Lays out every limited text in every language and reports those that do not fit.
#include "localization/TextFit.h"

#include "foundation/FormatFloat.h"
#include "localization/Language.h"
#include "localization/TextAssets.h"

namespace Tolvik::Assets::Texts::Core {

using Tolvik::Utilities::Core::Language;

// The problem stores only the key and not the limit, so pass the limit that it was found against;
// any other would print an allowance that was never exceeded.
std::string TextFitProblem::Describe(const TextWidthLimit& limit) const {
    return key + " [" + isoCode + "] \"" + text + "\" takes " + std::to_string(size.lines) +
           (size.lines == 1 ? " line" : " lines") + " up to " + Tolvik::FormatFloat(size.width) +
           " wide; the widget allows " + std::to_string(limit.maxLines) +
           (limit.maxLines == 1 ? " line" : " lines") + " of " + Tolvik::FormatFloat(limit.width);
}

std::vector<TextFitProblem> TextFit::Check(const TextAssets& texts,
                                           const std::vector<TextWidthLimit>& limits,
                                           const TextMeasure& measure) {
    std::vector<TextFitProblem> problems;
    for (const TextWidthLimit& limit : limits) {
        // An unknown key throws here and ends the whole check, so the problems collected for
        // earlier limits are lost with it.
        const auto asset = texts.Get(limit.key);
        for (const Language* language : Language::ALL()) {
            const std::string text = asset->Populated(*language, limit.sampleArgs);
            const TextLayoutSize size = measure(text, *language, limit.fontSize, limit.width);
            // Either excess is enough. With one line of 200 allowed, two lines of 180 fail on the
            // count and one line of 210 fails on the width, while one line of exactly 200 passes.
            if (size.lines > limit.maxLines || size.width > limit.width) {
                problems.push_back({limit.key, language->isoCode, text, size});
            }
        }
    }
    return problems;
}

}  // namespace Tolvik::Assets::Texts::Core
