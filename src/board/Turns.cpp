#include "board/Turns.h"

namespace Tolvik::Data::Spatial {

int Turns::GetTurnDeltaPreferringRight(int fromAngle, int toAngle) {
    // Reduce in whole turns first so that huge angles cannot loop for long or overflow.
    long long d = (static_cast<long long>(toAngle) - fromAngle) % 360;
    while (d < -179) {
        d += 360;
    }
    while (d > 180) {
        d -= 360;
    }
    return static_cast<int>(d);
}

}  // namespace Tolvik::Data::Spatial
