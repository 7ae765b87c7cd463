// The progress record's operations on its regenerating items, each change stored at once.
#include "progress/AbstractProgress.h"

#include "progress/RegeneratingItem.h"

namespace Tolvik::Progress {

bool AbstractProgress::HasRemaining(const Items::RegeneratingItem& item) const {
    return item.Remaining() > 0;
}

// The item changes before the save, so that the stored record already holds the new stock.
void AbstractProgress::Consume(Items::RegeneratingItem& item) {
    item.Consume();
    SaveFile();
}

// Changes the item first and saves second, as Consume does.
void AbstractProgress::SetDepleted(Items::RegeneratingItem& item) {
    item.SetDepletedNow();
    SaveFile();
}

bool AbstractProgress::HasDepletedTime(const Items::RegeneratingItem& item) const {
    return item.HasDepletedTime();
}

// Only reads the item, so nothing is stored.
std::int64_t AbstractProgress::GetRegenerationTime(const Items::RegeneratingItem& item) const {
    return item.GetRegenerationTime();
}

// Saves even if the item was already full.
void AbstractProgress::TopUp(Items::RegeneratingItem& item) {
    item.TopUp();
    SaveFile();
}

}  // namespace Tolvik::Progress
