#pragma once

#include "platform/Component.h"

namespace Tolvik::Progress {

// What the reusable layer (regenerating items, level buttons, rating and social
// widgets) may ask about progress without knowing the game.
class AbstractProgress : public Engine::Component {
  public:
    virtual int GetLevelCountForPack(int packNo) const = 0;
    virtual int GetCompletedLevelsForPack(int packNo) const = 0;
    virtual int CountCompletedLevels() const = 0;
    virtual bool HasRatedGame() const = 0;
    virtual bool HasVisitedSocialMediaPage() const = 0;
    // Stores the current record.
    virtual void SaveFile() = 0;
};

}  // namespace Tolvik::Progress
