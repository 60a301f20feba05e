/*
 * Picks the fixed message for a refusal; the read-only text also serves as the fallback after the
 * switch.
 */
#include "DeliveryRefusal.h"

#include "texts/OfficeTexts.h"

namespace velmora {

const char* RefusalMessage(Refusal refusal)
{
    switch (refusal) {
    case Refusal::CellBeingEdited:
        return kCellBeingEditedMessage;
    case Refusal::ProtectedCell:
        return kProtectedCellMessage;
    case Refusal::ReadOnlyDocument:
        break;
    }
    return kReadOnlyDocumentMessage;
}

}  // namespace velmora
