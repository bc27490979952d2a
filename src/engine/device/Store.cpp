/*
 * Turns a purchase failure reason into its enumerator's name.
 */
#include "engine/device/Store.h"

namespace velmor {

std::string ToString(PurchaseFailureReason reason)
{
    using enum PurchaseFailureReason;
    switch (reason) {
    case PurchasingUnavailable:
        return "PurchasingUnavailable";
    case ExistingPurchasePending:
        return "ExistingPurchasePending";
    case ProductUnavailable:
        return "ProductUnavailable";
    case SignatureInvalid:
        return "SignatureInvalid";
    case UserCancelled:
        return "UserCancelled";
    case PaymentDeclined:
        return "PaymentDeclined";
    case DuplicateTransaction:
        return "DuplicateTransaction";
    // Leaves the switch to share the final return, which also covers a value outside the
    // enumeration. Without that return such a value would run off the function's end.
    case Unknown:
        break;
    }
    return "Unknown";
}

} // namespace velmor
