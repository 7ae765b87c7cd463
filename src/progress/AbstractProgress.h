// What the reusable layer may ask of the progress record, and the operations on its
// regenerating items, which store the record after every change.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace Tolvik::Items {
class RegeneratingItem;
}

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

    // A regenerating item bound to this record (the free hints). Those that change it store
    // the record afterwards.
    bool HasRemaining(const Items::RegeneratingItem& item) const;
    void Consume(Items::RegeneratingItem& item);
    void SetDepleted(Items::RegeneratingItem& item);
    bool HasDepletedTime(const Items::RegeneratingItem& item) const;
    std::int64_t GetRegenerationTime(const Items::RegeneratingItem& item) const;
    // The stock back to its capacity, with no depletion moment.
    void TopUp(Items::RegeneratingItem& item);
};

}  // namespace Tolvik::Progress
