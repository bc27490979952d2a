/*
 * Runs purchases through a scripted store and a scripted web service, and checks what the buyer
 * hears, what is posted and which products are confirmed to the store. A test loads the role, buys
 * or raises a store event, and settles the waiting work before it looks at the outcome. A rule
 * that several cases share is that a purchase stays pending until the service accepts its receipt
 * or calls it used.
 */
#include "app/purchases/InAppPurchases.h"

#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "framework/net/Session.h"
#include "framework/sync/SyncData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/Connection.h"
#include "state/requests/ServerEndpoints.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingFlow.h"
#include "support/SampleRealm.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Purchases : public testing::Test, public Owner {
protected:
    Purchases()
    {
        // `purchases` is already built when this body runs, so it has to read the lists later. The
        // closing semicolon must not count as a fourth product.
        VelmorSettings::Instance().ActiveAppConfig.GoogleListProducts = "a;b;c;";
        VelmorSettings::Instance().ActiveAppConfig.AppleListProducts = "apple.a";
        player.SetupNetwork({});
        player.Network().NetSession().SetValue("token");
        player.SyncClientModel(MsgDecode(SyncElement(ClientModel::PROP_INDEX).addString(1, "me")));
        store.Available = true;
        Reply({200, R"({"code":0})"});
    }
    // The settings outlive the fixture, so the next test would otherwise inherit these lists.
    ~Purchases() override { VelmorSettings::Reset(); }

    static StoreProduct Paid(const std::string& id)
    {
        // The payload is JSON inside a JSON string, hence the escaped quotes; for `a` the inner
        // text is `paid a`.
        return {id, "", R"({"Payload":"{\"json\":\"paid )" + id + R"(\",\"signature\":\"signed\"}"})"};
    }

    void Reply(HttpResponse reply) { http.Replies["http://pay/google_transaction/?ApiName=tran_apply2"] = reply; }

    void LoadRole()
    {
        player.IsRoleLoaded = true;
        purchases.RoleArrived();
        services.Settle();
    }

    void Buy(const std::string& id)
    {
        purchases.BuyPack(id, Owned([=, this] { heard.push_back(id + " bought"); }),
                          Owned([=, this](const std::string& text) { heard.push_back(id + " " + text); }),
                          Owned([this] { ++verificationsAnnounced; }));
    }

    TestServices services;
    SampleRealm realm;
    ScriptedStore& store = services.Store();
    ScriptedHttp& http = services.Http();
    RecordingDialogs dialogs;
    RecordingFlow flow;
    PlayerSession player{services.Clock(), services->Preferences(), services->ProtectedStore(), dialogs, flow};
    VelmorSettings::ServerConfig server{.VerifyPurchaseURL = "http://pay"};
    InAppPurchases purchases{*services, player, server};
    std::vector<std::string> heard;
    int verificationsAnnounced = 0;
};

TEST_F(Purchases, EveryGoogleIdIsAProductAndOthersAreRefused)
{
    LoadRole();
    ASSERT_EQ(store.Products.size(), 3u);
    EXPECT_EQ(store.Products[0].AppleAppStoreId, "apple.a");
    EXPECT_EQ(store.Products[2].AppleAppStoreId, "");

    // The first id is in no list and the second is barred by the flag; neither may reach the
    // store.
    Buy("x");
    player.IsBanIAP = true;
    Buy("a");
    const std::string refusal = TextData::getClientText(Text::PackUnavailable);
    EXPECT_THAT(heard, ElementsAre("x " + refusal, "a " + refusal));
    EXPECT_THAT(store.Started, IsEmpty());
}

TEST_F(Purchases, APurchaseReportedTwiceIsVerifiedAndConfirmedOnce)
{
    LoadRole();
    Buy("a");
    store.Listener.OnPurchased(Paid("a"));
    store.Listener.OnPurchased(Paid("a"));
    store.Listener.OnPurchaseFailed({"a"}, PurchaseFailureReason::DuplicateTransaction);
    // The reply is still outstanding, so neither the repeated report, the duplicate failure nor
    // this second arrival may post again or end the wait.
    purchases.RoleArrived();
    EXPECT_THAT(store.Confirmed, IsEmpty());
    services.Settle();

    EXPECT_THAT(store.Started, ElementsAre(testing::Pair("a", "me")));
    ASSERT_EQ(http.Requests.size(), 1u);
    EXPECT_EQ(http.Requests[0].Body, R"({"userID":"me","sessionID":"token","receipt":"paid a","signature":"signed"})");
    EXPECT_THAT(store.Confirmed, ElementsAre("a"));
    EXPECT_THAT(heard, ElementsAre("a bought"));
    EXPECT_EQ(verificationsAnnounced, 1);
}

TEST_F(Purchases, AnAppStoreReceiptIsPostedAsItIsAndOneWithoutPayloadIsRefused)
{
    LoadRole();
    // This payload is plain text rather than JSON, so it is posted unchanged with an empty
    // signature.
    store.Listener.OnPurchased({"a", "", R"({"Store":"AppleAppStore","Payload":"TUlJVA=="})"});
    services.Settle();
    ASSERT_EQ(http.Requests.size(), 1u);
    EXPECT_EQ(http.Requests[0].Body, R"({"userID":"me","sessionID":"token","receipt":"TUlJVA==","signature":""})");
    EXPECT_THAT(store.Confirmed, ElementsAre("a"));

    // Nobody is waiting for `b` when the bad receipt arrives; the later `Buy` hears why it failed.
    store.Listener.OnPurchased({"b", "", R"({"Store":"AppleAppStore"})"});
    Buy("b");
    services.Settle();
    EXPECT_EQ(http.Requests.size(), 1u);
    EXPECT_THAT(heard, ElementsAre("b _ProcessPurchase: The receipt cannot be read."));
}

TEST_F(Purchases, AnOutcomeReachesOnlyTheBuyerOfItsProduct)
{
    LoadRole();
    Buy("a");
    Buy("c");
    // Verified and confirmed without a listener, while the buyer of `a` goes on waiting.
    store.Listener.OnPurchased(Paid("b"));
    store.Listener.OnPurchaseFailed({"c"}, PurchaseFailureReason::UserCancelled);
    services.Settle();
    EXPECT_THAT(store.Confirmed, ElementsAre("b"));
    EXPECT_THAT(heard, ElementsAre("c UserCancelled"));
    EXPECT_EQ(verificationsAnnounced, 0);
}

TEST_F(Purchases, OnlySuccessAndAUsedReceiptEndAPendingPurchase)
{
    // The number 4294967296 is two to the power of 32: cut to 32 bits it would be 0 and pass for
    // success.
    const std::pair<HttpResponse, std::string> failures[] = {
        {{0, "", "No route"}, "No route"},
        {{200, "<html>"}, "Response is empty!"},
        {{200, R"({"code":"0"})"}, "The response has no code."},
        {{200, R"({"code":4294967296})"}, "The response has no code."},
        {{200, R"({"code":1,"message":"Forged"})"}, "Forged"},
        {{200, R"({"code":3,"message":"Used"})"}, "Used"},
    };
    LoadRole();
    // An empty reply leaves the purchase pending, so each `Buy` below posts its receipt again
    // instead of starting a payment.
    Reply({});
    store.Listener.OnPurchased(Paid("a"));
    services.Settle();
    for (const auto& [reply, text] : failures) {
        // Looks back at the reply before; the last one, code 3, is confirmed after the loop though
        // its buyer hears an error.
        EXPECT_THAT(store.Confirmed, IsEmpty()) << text;
        Reply(reply);
        Buy("a");
        services.Settle();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a _ProcessPurchase: " + text));
    }
    EXPECT_THAT(store.Started, IsEmpty());
    EXPECT_THAT(store.Confirmed, ElementsAre("a"));
}

TEST_F(Purchases, ADeferredPaymentEndsTheWaitAndIsVerifiedOnceItIsMade)
{
    LoadRole();
    Buy("a");
    store.Deferred = {"a"};
    store.Listener.OnDeferred({"a"});
    // A report of a purchase that the store still lists as deferred is neither posted nor
    // confirmed.
    store.Listener.OnPurchased(Paid("a"));
    services.Settle();
    EXPECT_THAT(http.Requests, IsEmpty());
    EXPECT_THAT(store.Confirmed, IsEmpty());

    store.Deferred.clear();
    store.Listener.OnPurchased(Paid("a"));
    services.Settle();
    EXPECT_THAT(store.Confirmed, ElementsAre("a"));
    // The buyer's wait ended with the pending text, so the later success is not announced.
    EXPECT_THAT(heard, ElementsAre("a " + TextData::getClientText(Text::PaymentPending)));
}

TEST_F(Purchases, LeftoversWaitForARoleThatFinishesLoadingLateAndThenGoOneByOne)
{
    purchases.RoleArrived();
    services.Settle();
    store.Deferred = {"a"};
    for (const char* id : {"a", "b", "c"})
        store.Listener.OnPurchased(Paid(id));
    EXPECT_THAT(http.Requests, IsEmpty());

    player.IsRoleLoaded = true;
    // One frame is enough to notice the loaded role, pass over the deferred `a` and post `b`; `c`
    // goes after the reply.
    Time::BeginFrame(0.1);
    Routines::RunFrame();
    EXPECT_EQ(http.Requests.size(), 1u);
    services.Settle();
    EXPECT_THAT(store.Confirmed, ElementsAre("b", "c"));
}

} // namespace
} // namespace velmor
