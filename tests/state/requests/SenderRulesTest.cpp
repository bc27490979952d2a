/*
 * Covers what the senders decide around a request: whether to stop for a short balance, ask first,
 * answer from a cache or store something, and how they end when the reply is a refusal or the link
 * is gone. Each test makes the player's NET_ calls, takes what was sent with NextRequest and
 * replies with Answer. A call that raises a cash question sends its request after ConfirmCash.
 */
#include "data/VelmorSettings.h"
#include "engine/storage/Preferences.h"
#include "framework/net/NetTCPClient.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/fight/FightingScript.h"
#include "state/requests/Command.h"
#include "state/requests/Connection.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/requests/war/WarResponses.h"

namespace velmor {

namespace {

using SenderRules = WiredPlayer;

TEST_F(SenderRules, AShortBalanceStopsEachKindOfSpender)
{
    // A balance of 4 is one short of the 5 that five of these calls carry. NET_LMDonate(2) adds
    // the sixth cash shortage, while NET_LMDonate(1) lacks gold instead. NET_Jackpot still runs
    // its callback, with a null reply, so its caller learns that the draw didn't happen.
    SetCash(4);
    bool jackpotGaveUp = false;
    player.NET_UpgradeBuilding(1, 2, 3, 5, {});
    player.NET_SkipUpgradeBuilding(1, 2, 5, {});
    player.NET_BuyReduceCooldown(1, 5, 0, 0, 0, 0, 1, {});
    player.NET_ChangeHeroSkill(1, 5, 2, {}, false);
    player.NET_LMDonate(2, {});
    player.NET_Jackpot(9, 5, Owned([&](const BuyJackpotResponse* reply) { jackpotGaveUp = !reply; }));
    EXPECT_EQ(dialogs.CashShortages, 6);
    EXPECT_TRUE(jackpotGaveUp);
    player.NET_LMDonate(1, {});
    EXPECT_EQ(dialogs.GoldShortages, 1);
    ExpectNothingSent();

    // A last argument of false skips both the balance check and the question, so the request goes
    // out although 4 doesn't cover 5.
    player.NET_UpgradeBuilding(1, 2, 3, 5, {}, false);
    EXPECT_EQ(NextRequest().Cmd, 5);
}

TEST_F(SenderRules, TheTwoWarsRememberDoNotAskAgainApart)
{
    SetCash(100);
    player.NET_LMCBuyItem(1, 1, 5, {}, Command::LmcBuyItem);
    dialogs.ConfirmCash(true);
    player.NET_LMCBuyItem(1, 1, 5, {}, Command::LmcBuyItem);
    EXPECT_TRUE(dialogs.CashQuestions.empty());
    // The same purchase under the other command: the choice made for LmcBuyItem must not silence
    // this question.
    player.NET_LMCBuyItem(1, 1, 5, {}, Command::TdcBuyItem);
    EXPECT_EQ(dialogs.CashQuestions.size(), 1u);
}

TEST_F(SenderRules, DoNotAskAgainLastsUntilTheLogoutOrASettingsReset)
{
    const auto asks = [this] {
        SetCash(100);
        player.NET_UpgradeBuilding(1, 2, 3, 5, {});
        const bool asked = !dialogs.CashQuestions.empty();
        if (asked)
            dialogs.ConfirmCash(true);
        return asked;
    };
    const std::pair<const char*, std::function<void()>> forgets[] = {
        {"logout", [this] { player.Relogin(); }},
        {"settings reset", [this] { player.ClearSettings(); }},
    };
    for (const auto& [what, forget] : forgets) {
        SCOPED_TRACE(what);
        // The result isn't checked, because in the second round the choice made at the end of the
        // first is still remembered and no question comes.
        asks();
        EXPECT_FALSE(asks());
        forget();
        EXPECT_TRUE(asks());
    }
}

TEST_F(SenderRules, AResearchSkipIsPricedAgainWhenThePlayerConfirms)
{
    SetCash(100);
    player.Client().Reset(10'000, 0);
    // Research 7 ends at 10,601 with the clock at 10,000, so 601 are left and the price sent is 3;
    // number 8 has no entry and sends nothing. Advance(1) then passes while the question is open:
    // it still shows 3, but with 600 left the request carries 0.
    Sync(SyncElement(ClientModel::PROP_GAME).addInt(51, 10).addMapInt(28, {{7, 10'601}}));
    player.NET_SkipResearchDelay(8, {});
    ExpectNothingSent();

    player.NET_SkipResearchDelay(7, {}, false);
    const Received paid = NextRequest();
    EXPECT_EQ(paid.Cmd, 38);
    EXPECT_EQ(paid.OwnFields, Hex("000107 010103"));

    player.NET_SkipResearchDelay(7, {});
    Advance(1);
    EXPECT_EQ(dialogs.ConfirmCash().Cash, 3);
    EXPECT_EQ(NextRequest().OwnFields, Hex("000107 010100"));
}

TEST_F(SenderRules, ALinkRewardSignsInOnlyWhenNotLinkedYet)
{
    player.NET_GetFacebookReward({});
    player.NET_GetGoogleReward({});
    EXPECT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_FALSE(dialogs.IsLoading);
    ExpectNothingSent();

    // With the three flags set no sign-in is needed: the request is just key 2 as true, and even
    // the two strings given to NET_GetEmailReward are left out.
    Sync(SyncElement(ClientModel::PROP_GAME).addBoolean(13, true).addBoolean(14, true).addBoolean(49, true));
    player.NET_GetFacebookReward({});
    player.NET_GetGoogleReward({});
    player.NET_GetEmailReward("a", "b", {});
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_EQ(NextRequest().OwnFields, Hex("020001"));
}

TEST_F(SenderRules, MailIsACheatOnlyInABuildWithCheats)
{
    for (const bool cheats : {false, true}) {
        VelmorSettings::Instance().EnableCheat = cheats;
        player.NET_SendMsg("742", "a", "b", {});
        EXPECT_EQ(NextRequest().Cmd, cheats ? 32 : 42);
    }
}

TEST_F(SenderRules, EachWarCachesTheScriptsThatItReceived)
{
    std::vector<Ref<FightingScript>> scripts;
    const auto keep = Owned([&](Ref<FightingScript> script) { scripts.push_back(script); });
    // The first answer has no script, so null is handed on but not cached, and the second call has
    // to ask again. The third gets the script without a request. NET_TDCPullScript has a separate
    // cache, so the same 5 and 1 are sent anew.
    player.NET_LMCPullScript(5, 1, keep);
    Answer(NextRequest(), Ok());
    player.NET_LMCPullScript(5, 1, keep);
    Answer(NextRequest(), Ok(FBEncode().addObject(0, FBEncode().addInt(99, 1))));
    player.NET_LMCPullScript(5, 1, keep);

    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_FALSE(scripts[0]);
    EXPECT_TRUE(scripts[1] && scripts[1] == scripts[2]);
    player.NET_TDCPullScript(5, 1, keep);
    EXPECT_EQ(NextRequest().Cmd, 216);
}

TEST_F(SenderRules, OnlyAnAcceptedAttackIsRemembered)
{
    player.NET_PVP("foe", ArmyForceParams(2), 0, {});
    Answer(NextRequest(), Refused(1));
    dialogs.ConfirmServerError();
    EXPECT_FALSE(services->Preferences().HasKey("LocalAttackInfo"));

    player.NET_PVECampaign(1, 0, ArmyForceParams(2), {});
    Answer(NextRequest(), Ok());
    EXPECT_TRUE(services->Preferences().HasKey("LocalAttackInfo"));
}

TEST_F(SenderRules, AFailingListenIsResentThreeTimesAndNeverWithoutALink)
{
    player.NET_ListenGuildSync(SyncedScreen::Guild, false);
    // Four rounds are the first attempt and its three resends.
    for (int sent = 0; sent < 4; ++sent) {
        Answer(NextRequest(), Refused(1));
        dialogs.ConfirmServerError();
    }
    ExpectNothingSent();

    player.NET_ListenGuildSync(SyncedScreen::Guild, false);
    // This refusal also drops the link, after which no resend may be left waiting for a reply.
    Answer(NextRequest(), Refused(1, true));
    EXPECT_FALSE(player.Network().NetClient().HasOutstandingReply());
}

TEST_F(SenderRules, Status230BehindTheOverlayIsAnOrdinaryDisconnection)
{
    std::optional<bool> result;
    player.NET_FillWorkers(1, 2, 3, Owned([&](bool success) { result = success; }));
    Answer(NextRequest(), Refused(230, true).addString(NetMessage::PROP_HEADER_IS_ERR_TEXT, "Old"));
    EXPECT_EQ(result, false);
    EXPECT_EQ(flow.UpdatesRequired, 0);
    EXPECT_EQ(player.Network().NetClient().NetError(), "Old (230)");
}

TEST_F(SenderRules, ARequestWithoutALinkLeavesTheOfferToRetryUncovered)
{
    LoadRole();
    game.Close();
    UpdateUntil([this] { return !dialogs.NetErrors.empty(); });
    // An overlay raised by this call would cover the error dialog, which the player needs for the
    // retry.
    player.NET_FillWorkers(1, 2, 3, {});
    EXPECT_FALSE(dialogs.IsLoading);
}

TEST_F(SenderRules, SyncDataThatFailsDoesNotSwallowItsReply)
{
    // The failing element goes first in the list, so the cash of 7 shows that the one after it is
    // still applied. The exception is recorded once, and the callback still gets its success.
    const auto jackpot = SyncElement(ClientModel::PROP_ACTIVITY).addObject(25, FBEncode());
    player.Client().Activity().Jackpot().SetDataSyncedEvent(
        Owned([](const JackpotModel&) { throw std::runtime_error("broken screen"); }));
    bool answered = false;
    player.NET_FetchJackpot(Owned([&](bool success) { answered = success; }));
    Answer(NextRequest(), Ok(FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {jackpot, CashElement(7)})));

    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(player.Client().GameModel().Cash(), 7);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(dialogs.IsLoading);
}

} // namespace

} // namespace velmor
