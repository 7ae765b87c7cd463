// The board feedback asset record: any text either reads as figures the board can use (finite,
// durations and sizes above 0, opacities from 0 to 1) or fails with AssetFormatError.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "board/AssetFormatError.h"
#include "presentation/BoardFeedback.h"

using Game::Assets::AssetFormatError;
using Game::Assets::BoardFeedback;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BoardFeedback f;
    try {
        f = BoardFeedback::Parse(Fuzz::Text(data, size), "fuzz");
    } catch (const AssetFormatError&) {
        return 0;
    }
    for (const float positive :
         {f.refusalShakeSeconds, f.refusalShakeDegrees, f.refusalShakeCycles, f.pointerPulseSeconds,
          f.pointerPulseScale, f.cueDistanceCells, f.cueChosenScale}) {
        Fuzz::Check(std::isfinite(positive) && positive > 0.0f, "above 0");
    }
    for (const float notNegative : {f.cueHeightCells, f.cueMinimumDragCells}) {
        Fuzz::Check(std::isfinite(notNegative) && notNegative >= 0.0f, "0 or more");
    }
    for (const float opacity : {f.cueAlpha, f.cueChosenAlpha}) {
        Fuzz::Check(opacity >= 0.0f && opacity <= 1.0f, "an opacity");
    }
    return 0;
}
