#pragma once

#include "app/purchases/PaymentServer.h"
#include "base/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/device/Store.h"

#include <map>
#include <set>

namespace velmor {

class Services;

/// Buys packs in the platform's store. A purchase is confirmed with the store only after the payment server has
/// verified it; until then the store keeps it, across runs too, so the player never loses what was paid for.
class InAppPurchases : private RoutineOwner {
public:
    /// All three must outlive it.
    InAppPurchases(Services& services, const PlayerSession& player, const VelmorSettings::ServerConfig& server);

    /// Sets the store up the first time, and verifies what is pending as soon as the role has finished loading.
    void RoleArrived();

    /// Calls either `cbSuccess` or `cbError`, once. A pack that is paid for already is verified, not bought again.
    void BuyPack(const std::string& packId, Callback<> cbSuccess, Callback<const std::string&> cbError,
                 Callback<> onStartVerify = {});

    /// With the store's price. Null for a pack that the store does not offer.
    const StoreProduct* FindProduct(const std::string& packId) const { return availableProducts.Find(packId); }

private:
    struct Buyer {
        Callback<> OnSuccess;
        Callback<const std::string&> OnError;
        Callback<> OnStartVerify;
    };

    void SetupIAP();
    Routine VerifyOnceRoleIsLoaded();
    void Purchase(const std::string& productId);

    void OnInitialized(const std::vector<StoreProduct>& products);
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseDeferred(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    void VerifyPendingPurchases();
    void Verify(StoreProduct product);
    void Verified(const StoreProduct& product, const PaymentServer::Verdict& verdict);
    void ConsumePurchase(const StoreProduct& product);

    std::vector<Buyer> TakeBuyers(const std::string& productId);
    void ReportFailure(const std::string& productId, const std::string& text);

    IStore& store;
    const PlayerSession& player;
    PaymentServer paymentServer;

    bool initializedIAP = false;
    RoutineHandle waitingForRole;
    OrderedMap<std::string, StoreProduct> availableProducts;
    /// Bought, and not confirmed yet.
    OrderedMap<std::string, StoreProduct> pendingProducts;
    std::set<std::string> verifying;
    /// Who waits for the outcome of each product.
    std::map<std::string, std::vector<Buyer>> buyers;
};

} // namespace velmor
