#pragma once

namespace Tolvik::Data::Spatial {

struct Turns {
    // The signed turn in whole degrees from one heading to another, in -179..180: a half turn
    // always comes out as +180, a turn to the right.
    static int GetTurnDeltaPreferringRight(int fromAngle, int toAngle);
};

}  // namespace Tolvik::Data::Spatial
