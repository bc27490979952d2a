/*
 * Takes a purchase from the request through payment and verification to its confirmation in the
 * store. Paid products stay in pendingProducts until they are consumed, callers wait in buyers
 * under the product id, and verifying holds the ids whose request is under way, so that one
 * product never has two requests at once. Purchases reported before the role is loaded stay
 * pending until a routine picks them up. Consuming one purchase starts the check of the next,
 * which works through a backlog one after another.
 */
#include "app/purchases/InAppPurchases.h"

#include "base/Strings.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"

namespace velmor {

namespace {

// The Google list decides which products there are. Its ids double as the common ids, and the
// Apple ids are matched to them by position.
std::vector<StoreProductDefinition> ProductsOfSettings()
{
    const auto googleIds = Split(VelmorSettings::GoogleListProducts(), ";");
    auto appleIds = Split(VelmorSettings::AppleListProducts(), ";");
    // Keeps appleIds[i] in range below: with three Google and two Apple ids the third Apple id is
    // empty, and surplus Apple ids are dropped.
    appleIds.resize(googleIds.size());

    std::vector<StoreProductDefinition> products;
    // Empty entries are skipped here and not removed beforehand, so that the positions in both
    // lists still match.
    for (std::size_t i = 0; i < googleIds.size(); ++i)
        if (!googleIds[i].empty())
            products.push_back({googleIds[i], googleIds[i], appleIds[i]});
    return products;
}

} // namespace

InAppPurchases::InAppPurchases(Services& services, const PlayerSession& player,
                               const VelmorSettings::ServerConfig& server)
    : store(*services.Outside().Store), player(player), paymentServer(services.Http(), player, server)
{
}

void InAppPurchases::RoleArrived()
{
    SetupIAP();
    // The role may arrive again while the routine is still waiting, and one routine is enough.
    if (!waitingForRole.IsRunning())
        waitingForRole = StartRoutine(VerifyOnceRoleIsLoaded());
}

void InAppPurchases::SetupIAP()
{
    // Sets the flag and reads its old value in one step, so the store is initialized on the first
    // call only.
    if (std::exchange(initializedIAP, true))
        return;
    StoreListener listener{
        .OnInitialized = Owned([this](const auto& products) { OnInitialized(products); }),
        .OnPurchased = Owned([this](const auto& product) { ProcessPurchase(product); }),
        .OnDeferred = Owned([this](const auto& product) { OnPurchaseDeferred(product); }),
        .OnPurchaseFailed = Owned([this](const auto& product, auto reason) { OnPurchaseFailed(product, reason); }),
    };
    store.Initialize(ProductsOfSettings(), std::move(listener));
}

Routine InAppPurchases::VerifyOnceRoleIsLoaded()
{
    // A guild member's role counts as loaded only when the guild has arrived too.
    while (!player.IsRoleLoaded)
        co_await NextFrame();
    VerifyPendingPurchases();
}

void InAppPurchases::BuyPack(const std::string& packId, Callback<> cbSuccess, Callback<const std::string&> cbError,
                             Callback<> onStartVerify)
{
    // Refused before the caller is queued, so its error callback is the only one that runs.
    if (!availableProducts.Contains(packId) || player.IsBanIAP) {
        cbError(TextData::getClientText(store.IsSupported() ? Text::PackUnavailable : Text::ServiceUnavailable));
        return;
    }
    // Must be read before the next line, because buyers[packId] creates the entry and contains
    // would then be true every time.
    const bool isUnderWay = buyers.contains(packId) || verifying.contains(packId);
    buyers[packId].push_back({cbSuccess, cbError, onStartVerify});
    // A product that is paid for but not yet consumed is verified, not bought again. If a purchase
    // is merely under way, the new buyer just waits for its outcome with the others.
    if (const StoreProduct* paid = pendingProducts.Find(packId)) {
        Log::Info("Process pending product: " + packId);
        Verify(*paid);
    } else if (!isUnderWay) {
        Purchase(packId);
    }
}

void InAppPurchases::Purchase(const std::string& productId)
{
    Log::Info("InitiatePurchase: " + productId);
    store.InitiatePurchase(productId, player.Client().IndexModel().UserId());
}

void InAppPurchases::OnInitialized(const std::vector<StoreProduct>& products)
{
    for (const StoreProduct& product : products)
        availableProducts.Set(product.Id, product);
}

void InAppPurchases::ProcessPurchase(const StoreProduct& product)
{
    Log::Info("ProcessPurchase: " + product.Id);
    // Recorded before the role is checked, so that a purchase reported too early is still there
    // for VerifyOnceRoleIsLoaded.
    pendingProducts.Set(product.Id, product);
    if (player.IsRoleLoaded)
        Verify(product);
}

void InAppPurchases::OnPurchaseDeferred(const StoreProduct& product)
{
    Log::Info("ConsumePurchase - Deferred: " + product.Id);
    ReportFailure(product.Id, TextData::getClientText(Text::PaymentPending));
}

// Until the role is loaded, a duplicate is reported to the buyers like any other failure.
void InAppPurchases::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason)
{
    // A duplicate means that the store still holds an unconfirmed purchase of this product.
    if (reason == PurchaseFailureReason::DuplicateTransaction && player.IsRoleLoaded)
        Verify(pendingProducts.ValueOr(product.Id, product));
    else
        ReportFailure(product.Id, ToString(reason));
}

void InAppPurchases::VerifyPendingPurchases()
{
    if (!player.IsRoleLoaded)
        return;
    // Starts one verification at most and leaves the loop at once, so changes that Verify brings
    // about in the pending products cannot disturb the walk.
    for (const auto& [id, product] : pendingProducts) {
        if (!verifying.contains(id) && !store.IsDeferred(product)) {
            Log::Info("VerifyPendingPurchases: " + id);
            Verify(product);
            return;
        }
    }
}

// Takes the product by value, because callers pass references into pendingProducts and the entry
// may be removed while this runs.
void InAppPurchases::Verify(StoreProduct product)
{
    if (store.IsDeferred(product)) {
        OnPurchaseDeferred(product);
        return;
    }
    // False when a request for this product is already under way. Such a call sends nothing; it
    // only tells buyers who have joined since that verification has started. Each start callback
    // is emptied as it is run, so no buyer hears it twice.
    const bool isFirst = verifying.insert(product.Id).second;
    // By index, because a callback may add a buyer.
    if (const auto waiting = buyers.find(product.Id); waiting != buyers.end())
        for (std::size_t i = 0; i < waiting->second.size(); ++i)
            std::exchange(waiting->second[i].OnStartVerify, nullptr)();
    if (isFirst)
        paymentServer.VerifyPurchase(product,
                                     Owned([this, product](const auto& verdict) { Verified(product, verdict); }));
}

void InAppPurchases::Verified(const StoreProduct& product, const PaymentServer::Verdict& verdict)
{
    // The id and the buyers are taken out before any callback runs, so a buyer who orders the same
    // pack again from a callback starts a new round and does not join the finished one.
    verifying.erase(product.Id);
    const std::vector<Buyer> waiting = TakeBuyers(product.Id);
    const bool success = verdict.Code == PaymentServer::ERROR_SUCCESS;
    // A transaction reported as used is consumed as well, or it would stay pending and be verified
    // again. Its buyers still get the error.
    if (success || verdict.Code == PaymentServer::ERROR_TRANSACTION_USED)
        ConsumePurchase(product);
    for (const Buyer& buyer : waiting) {
        if (success)
            buyer.OnSuccess();
        else
            buyer.OnError(verdict.Error);
    }
}

void InAppPurchases::ConsumePurchase(const StoreProduct& product)
{
    Log::Info("ConsumePurchase: " + product.Id);
    store.ConfirmPendingPurchase(product);
    // Another purchase of the same pack may have been reported meanwhile, and that one is still to be verified.
    if (const StoreProduct* pending = pendingProducts.Find(product.Id); pending && pending->Receipt == product.Receipt)
        pendingProducts.Remove(product.Id);
    // The finished id has already left verifying, so even a newer purchase of the same product can
    // be picked up here.
    VerifyPendingPurchases();
}

std::vector<InAppPurchases::Buyer> InAppPurchases::TakeBuyers(const std::string& productId)
{
    // Removes the entry and hands over its list in one step; an id without buyers gives an empty
    // list.
    auto entry = buyers.extract(productId);
    return entry ? std::move(entry.mapped()) : std::vector<Buyer>();
}

void InAppPurchases::ReportFailure(const std::string& productId, const std::string& text)
{
    // Walks a list already detached from buyers, so a callback that buys again cannot change it.
    for (const Buyer& buyer : TakeBuyers(productId))
        buyer.OnError(text);
}

} // namespace velmor
