/*
 * Guards the item's forwarding methods: using one before AddStatus has bound a status throws.
 */
#include "progress/RegeneratingItem.h"

#include <stdexcept>

namespace Tolvik::Items {

RegeneratingItemStatus& RegeneratingItem::Status() const {
    if (status == nullptr) {
        throw std::logic_error("Regenerating item has no status");
    }
    return *status;
}

}  // namespace Tolvik::Items
