#pragma once

#include "base/Callback.h"

#include <string>
#include <vector>

namespace velmor {

/// A consumable pack, with its id in each store.
struct StoreProductDefinition {
    std::string Id;
    std::string GooglePlayId;
    std::string AppleAppStoreId;
};

struct StoreProduct {
    std::string Id;
    std::string LocalizedPrice;
    std::string Receipt; // JSON; empty until the product is bought
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The enumerator's name.
std::string ToString(PurchaseFailureReason reason);

/// Called from Services::Poll().
struct StoreListener {
    Callback<const std::vector<StoreProduct>&> OnInitialized;
    Callback<const std::string&> OnInitializeFailed;
    /// The purchase stays open, and is reported again in later runs, until it is confirmed.
    Callback<const StoreProduct&> OnPurchased;
    Callback<const StoreProduct&> OnDeferred;
    Callback<const StoreProduct&, PurchaseFailureReason> OnPurchaseFailed;
};

class IStore {
public:
    virtual ~IStore() = default;

    virtual bool IsSupported() const { return true; }
    virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener listener) = 0;
    /// The account id goes to the store as both the obfuscated account id and the obfuscated profile id.
    virtual void InitiatePurchase(const std::string& productId, const std::string& accountId) = 0;
    /// Whether the payment is still outstanding.
    virtual bool IsDeferred(const StoreProduct& product) const = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

} // namespace velmor
