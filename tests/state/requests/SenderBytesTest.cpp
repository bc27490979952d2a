/*
 * Calls the player's senders one after another and compares each with a table row: the command
 * number, the exact bytes of its own fields, and the question, overlay, sync and callback around
 * it. SEND fills the first part of a row, and Check hands the row to CheckRow, which makes the
 * call, takes the request and answers it. The rows of a test share one player, so each has to end
 * with its question confirmed and its request answered before the next starts.
 */
#include "data/text/TextData.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/requests/Command.h"
#include "state/requests/WiredPlayer.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/requests/social/SocialResponses.h"
#include "state/requests/war/ArenaResponses.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarResponses.h"

namespace velmor {

namespace {

// Takes a result of whatever type, so one callback fits senders that report a bool and those that
// hand over a response. The counter sits behind a pointer so that the const call operator can
// change it.
struct CountCall {
    int* Calls;
    void operator()(const auto&) const { ++*Calls; }
};

// Departures from the usual course, kept as bits so that a row can combine them. Plain means that
// no loading overlay appears, NoSync that the sync data in the answer isn't applied, and
// NoCallback that the callback isn't run.
enum Traits { Usual = 0, Plain = 1, NoSync = 2, NoCallback = 4 };

struct Sent {
    const char* Call;
    void (*Send)(PlayerSession&, const OwnedFunction<CountCall>&);
    int Cmd;
    /// One group for each field: key, type, value.
    const char* Payload;
    int Traits = Usual;
    /// The number of the cash confirmation's title; zero when nothing is asked.
    int ConfirmTitle = 0;
};

// Fills the first two members of a Sent: the text of the call, shown when the row fails, and a
// lambda that makes it. It is variadic because commas, even those inside {1, 9}, would otherwise
// split the call into several macro arguments.
#define SEND(...)                                                                                                      \
#__VA_ARGS__,                                                                                                      \
        [](PlayerSession & player, [[maybe_unused]] const OwnedFunction <CountCall>& done) { player.__VA_ARGS__; }

// The troops are listed as 1 and then 0, yet troop 0 must be written first: {1, 2} goes out under
// key 0 as 02 04 and {3, 4} under key 1 as 06 08. The object is static because a reference to it
// is returned.
const ArmyForceParams& TwoTroops()
{
    static ArmyForceParams force;
    force.Sync(MsgDecode(FBEncode().addMapArrayInt(0, {{1, {3, 4}}, {0, {1, 2}}})).getObject(0));
    return force;
}

class SenderBytes : public WiredPlayer {
protected:
    SenderBytes()
    {
        // The balance keeps the spending rows from stopping at a shortage. The price of 50 is what
        // NET_CreateGuild sends as hex 32, and the account supplies the u and t (75 and 74) of the
        // Facebook and Google rows.
        SetCash(1000);
        Sync(SyncElement(ClientModel::PROP_PRICES).addMapInt(0, {{12, 50}}));
        flow.Account = LinkedAccount{"u", "t"};
    }

    void Check(std::initializer_list<Sent> rows)
    {
        for (const Sent& row : rows) {
            SCOPED_TRACE(row.Call);
            CheckRow(row);
        }
    }

private:
    // A function of its own, because a failing ASSERT returns from just the function it is in: the
    // rest of this row is dropped, and Check goes on with the next.
    void CheckRow(const Sent& row)
    {
        int calls = 0;
        row.Send(player, Owned(CountCall{&calls}));
        ASSERT_EQ(dialogs.CashQuestions.size(), row.ConfirmTitle ? 1u : 0u);
        if (row.ConfirmTitle) {
            // Confirming is what lets the request go out, so it has to come before NextRequest.
            EXPECT_EQ(dialogs.ConfirmCash().Title, TextData::getClientText(row.ConfirmTitle));
        }
        EXPECT_EQ(dialogs.IsLoading, !(row.Traits & Plain));

        const Received request = NextRequest();
        EXPECT_EQ(request.Cmd, row.Cmd);
        EXPECT_EQ(request.OwnFields, Hex(row.Payload));

        // Read anew for each row, since earlier answers have raised it, from 1000 to 1001 after
        // the first row that syncs. A NoSync row gets the same kind of answer but must leave the
        // balance alone.
        const int64_t cash = player.Client().GameModel().Cash();
        Answer(request, Ok(WithSync(CashElement(cash + 1))));
        EXPECT_EQ(player.Client().GameModel().Cash(), row.Traits & NoSync ? cash : cash + 1);
        EXPECT_EQ(calls, row.Traits & NoCallback ? 0 : 1);
        EXPECT_FALSE(dialogs.IsLoading);
    }
};

TEST_F(SenderBytes, Account)
{
    // The first payload reads as key 00, type 07 for a string, length 01 and the letter a as 61.
    // In 010102 the type 01 marks a number, and 020000 is key 2 with type 00, a boolean, set to
    // false. The gift code ab goes out as 4142, in capitals. The boolean of
    // NET_SaveContextTutorial isn't sent: it decides whether the overlay appears.
    Check({
        {SEND(NET_Cheat("a", done)), 32, "00070161", Plain},
        {SEND(NET_ChangePassword("a", "b", done)), 34, "00070161 01070162"},
        {SEND(NET_ResetAccount("a", 2, done)), 35, "00070161 010102", NoSync, 75},
        {SEND(NET_GetTutorialReward(true, 2, done)), 67, "000001 010102"},
        {SEND(NET_ChangeRoleName("a", done)), 231, "00070161"},
        {SEND(NET_ApplyGiftCode("ab", done)), 79, "0007024142"},
        {SEND(NET_GetFacebookReward(done)), 39, "020000 00070175 01070174"},
        {SEND(NET_GetGoogleReward(done)), 263, "020000 01070174"},
        {SEND(NET_GetEmailReward("a", "b", done)), 40, "020000 00070161 01070162"},
        {SEND(NET_SaveTutorialStep(1, done)), 65, "000101", Plain},
        {SEND(NET_SaveContextTutorial(1, 2, true, done)), 268, "000101 010102"},
        {SEND(NET_SaveContextTutorial(1, 2, false, done)), 268, "000101 010102", Plain},
        {SEND(NET_CreateRole("a", 2, done)), 3, "00070161 010102"},
    });

    // The optional tells a callback that was never run from one that got false. This call must
    // report success by itself, without a request.
    std::optional<bool> paid;
    player.NET_UpdatePayment(Owned([&](bool success) { paid = success; }));
    EXPECT_EQ(paid, true);
    ExpectNothingSent();
}

TEST_F(SenderBytes, Social)
{
    // NET_RemoveMsg shows the form of a list: type 0A, a count of 02, then 1 and 9 as 02 and 12,
    // because list elements are doubled (9 gives 18, hex 12) while a lone number isn't.
    // NET_Unfriend writes key 1 before key 0, and the comparison holds it to that order.
    Check({
        {SEND(NET_SendMsg("a", "b", "c", done)), 42, "00070161 01070162 02070163"},
        {SEND(NET_ReadMsg(1, true, done)), 43, "000101 010001", Plain},
        {SEND(NET_RemoveMsg({1, 9}, true, done)), 44, "000A020212 010001"},
        {SEND(NET_GetRewardMsg(1, done)), 45, "000101"},
        {SEND(NET_UpdateBlacklist("a", true, done)), 66, "00070161 010001"},
        {SEND(NET_FetchOpponentInfo("a", done)), 70, "00070161", NoSync},
        {SEND(NET_FriendRequest("a", 2, done)), 123, "00070161 010102"},
        {SEND(NET_FriendResponse("a", 2, true, done)), 124, "00070161 010102 020001"},
        {SEND(NET_FriendFetch(1, done)), 125, "000101"},
        {SEND(NET_Unfriend(1, "b", done)), 126, "010101 00070162"},
        {SEND(NET_TeacherSendGift("a", 2, done)), 129, "00070161 010102"},
    });
}

TEST_F(SenderBytes, Quest)
{
    // NET_NewBieQuestGetReward reuses command 46 of the ordinary quest reward and puts 1 in the
    // first two fields itself. Its 1002 takes two bytes of seven bits each, the low ones first: EA
    // 07 is 106 + 7 * 128.
    Check({
        {SEND(NET_GetQuestReward(1, 2, 3, done)), 46, "000101 010102 020103"},
        {SEND(NET_GetQuestReward2(1, 2, 3, done)), 46, "000101 010102 020103"},
        {SEND(NET_GetDailyQuestRewardsBonus(1, done)), 47, "000101"},
        {SEND(NET_DoQuestDelay(1, 2, 3, done)), 48, "000101 010102 020103"},
        {SEND(NET_RefreshDelayQuest(1, 2, done)), 49, "000101 010102", Usual, 76},
        {SEND(NET_SkipDelayQuest(1, 2, done)), 50, "000101 010102", Usual, 77},
        {SEND(NET_GetEventReward(1, done)), 59, "000101"},
        {SEND(NET_TFlowerOpenGift(done)), 261, ""},
        {SEND(NET_TFlowerOpenTLGift(1, done)), 262, "000101"},
        {SEND(NET_GetChapterQuestReward(1, done)), 269, "000101"},
        {SEND(NET_GetPaymentMilestoneReward(1, done)), 271, "000101"},
        {SEND(NET_EventSealBuyItem(1, 2, 3, done)), 274, "000101 010102 020103", Plain, 115},
        {SEND(NET_NewBieQuestGetReward(1002, done)), 46, "000101 010101 0201EA07"},
    });
}

TEST_F(SenderBytes, Castle)
{
    // The arguments of a row are different numbers so that a swap shows. NET_ManageLand(1, 2, 3,
    // 4) sends its third argument under key 0 and the first two under keys 1 and 2, while
    // NET_MoBinh and NET_SkipMobinhTime exchange their first two.
    Check({
        {SEND(NET_UpgradeBuilding(1, 2, 3, 4, done)), 5, "000101 010102 020103 030104", Usual, 72},
        {SEND(NET_AssignHeroFunc(1, 2, 3, done)), 6, "000101 010102 020103"},
        {SEND(NET_ManageLand(1, 2, 3, 4, done)), 7, "000103 010101 020102 030104"},
        {SEND(NET_FillWorkers(1, 2, 3, done)), 8, "000101 010102 020103"},
        {SEND(NET_MoBinh(1, 2, 3, done)), 14, "000102 010101 020103"},
        {SEND(NET_LuyenBinh(1, 2, done)), 15, "000101 010102"},
        {SEND(NET_SkipUpgradeBuilding(1, 2, 3, done)), 33, "000101 010102 020103"},
        {SEND(NET_Research(1, 2, 3, 4, done)), 36, "000101 010102 020103 030104", Usual, 74},
        {SEND(NET_PhatChan(1, 2, 3, done)), 72, "000101 010102 020103"},
        {SEND(NET_SkipMobinhTime(1, 2, done)), 73, "000102 010101", Usual, 78},
        {SEND(NET_BuyReduceCooldown(1, 2, 3, 4, 5, 6, 7, done)), 227,
         "000101 010102 020103 030104 040105 050106 060107"},
        {SEND(NET_TakePopSupport(1, done)), 273, "000101"},
    });
}

TEST_F(SenderBytes, Hero)
{
    // In NET_FastPutOnEquipments the list comes first on the wire: {2, 9} sits under key 0, and
    // the leading argument 1 goes to key 1.
    Check({
        {SEND(NET_HeroReborn(1, 2, done)), 9, "000101 010102"},
        {SEND(NET_AssignGeneralTitle(1, 2, true, done)), 28, "000101 010102 020001"},
        {SEND(NET_AssignWarlord(1, done)), 29, "000101"},
        {SEND(NET_RecruitHero(1, 2, done)), 52, "000101 010102", Usual, 78},
        {SEND(NET_GainHeroLoyal(1, 2, done)), 71, "000101 010102", Usual, 82},
        {SEND(NET_BuyHeroItem(1, 2, 3, done)), 74, "000101 010102 020103", Usual, 80},
        {SEND(NET_DestroyBinhPhap(1, 2, done)), 75, "000101 010102"},
        {SEND(NET_ChangeHeroSkill(1, 2, 3, done)), 76, "000101 010102 020103", Usual, 83},
        {SEND(NET_QuyAn(1, done)), 77, "000101"},
        {SEND(NET_ReviewHeroReborn(1, 2, done)), 78, "000101 010102"},
        {SEND(NET_SwapBinhPhap(1, 2, done)), 83, "000101 010102"},
        {SEND(NET_SummonHero(1, 2, done)), 89, "000101 010102"},
        {SEND(NET_Patrol(1, done)), 90, "000101"},
        {SEND(NET_TakeOffAllEquipments(1, done)), 127, "000101"},
        {SEND(NET_FastPutOnEquipments(1, {2, 9}, done)), 128, "000A020412 010101"},
        {SEND(NET_FastUnassignHero(1, done)), 245, "000101"},
    });
}

TEST_F(SenderBytes, Equipment)
{
    // NET_UseItemHero and NET_UseItem share command 57. The latter leaves out key 1, where the
    // former has its list, and doesn't close the gap. In the last row NET_EquipmentPlaceGem turns
    // a second argument of -1 into 0 before sending it under key 0.
    Check({
        {SEND(NET_UseItemHero(1, {2, 9}, 3, done)), 57, "000101 010A020412 020103"},
        {SEND(NET_EquipmentUnlockSocket(1, 2, 3, done)), 18, "000101 010102 020103"},
        {SEND(NET_EquipmentLevelUp(1, 2, 3, done)), 19, "000101 010102 020103"},
        {SEND(NET_EquipmentPromote(1, 2, 3, done)), 20, "000101 010102 020103"},
        {SEND(NET_EquipmentBreakdown({1, 9}, 2, done)), 21, "000A020212 010102"},
        {SEND(NET_EquipmentEnhanceQuality(1, 2, 3, done)), 22, "000101 010102 020103"},
        {SEND(NET_EquipmentPlaceGem(1, 2, 3, 4, done)), 23, "000102 010101 020103 030104"},
        {SEND(NET_EquipmentUse(1, 2, true, done)), 24, "000101 010102 020001"},
        {SEND(NET_DeleteInventory(1, 2, 3, done)), 54, "000101 010102 020103"},
        {SEND(NET_ExtendInventory(1, 2, done)), 55, "000101 010102", Usual, 120},
        {SEND(NET_LevelUpGem(1, 2, 3, 4, done)), 56, "000101 010102 020103 030104"},
        {SEND(NET_UseItem(1, 2, done)), 57, "000101 020102"},
        {SEND(NET_EquipmentLimitBreak(1, 2, {3, 9}, done)), 130, "000101 010A020612 020102"},
        {SEND(NET_EquipmentPlaceGem(5, -1, 0, 2, done)), 23, "000100 010105 020100 030102"},
    });
}

TEST_F(SenderBytes, Seal)
{
    // Three NET_PerEquipUpgrade rows vary the four flags because keys 4 to 7 don't simply copy
    // them: true, true, true, false goes out as 1, 0, 1, 0, but false, false, true, false as four
    // zeros. NET_PerEquipConfirmResult inverts its flag, so true is sent as 0, and NET_SealEnchant
    // exchanges its second and third arguments.
    Check({
        {SEND(NET_PerEquipLevelUp(1, 2, done)), 224, "000101 010102"},
        {SEND(NET_ReviewPerEquipLevelUp(1, 2, done)), 225, "000101 010102"},
        {SEND(NET_ChangeSealKingdom(1, 2, 3, done)), 232, "000101 010102 020103", Usual, 491},
        {SEND(NET_SealUpgradeLevel(1, 2, {3, 9}, done)), 233, "000101 010102 020A020612"},
        {SEND(NET_EnhanceSealQuality(1, 2, 3, done)), 234, "000101 010102 020103"},
        {SEND(NET_FusionSeal(1, {2, 9}, 3, 4, done)), 235, "000101 010A020412 020103 030104"},
        {SEND(NET_SealOpenExtra(1, 2, 3, done)), 236, "000101 010102 020103"},
        {SEND(NET_SealChangeExtra(1, 2, 3, 4, true, false, true, done)), 237,
         "000101 010102 020103 030104 040001 050000 060001", Usual, 491},
        {SEND(NET_SealEnchant(1, 2, 3, 4, 5, done)), 238, "000101 010103 020102 030104 040105"},
        {SEND(NET_PerEquipUpgrade(1, 2, 3, 4, true, true, true, false, 9, done)), 222,
         "000101 010102 020103 030104 040001 050000 060001 070000 080109", Usual, 379},
        {SEND(NET_PerEquipUpgrade(1, 2, 3, 4, false, true, false, true, 0, done)), 222,
         "000101 010102 020103 030104 040000 050001 060000 070001 080100"},
        {SEND(NET_PerEquipUpgrade(1, 2, 3, 4, false, false, true, false, 0, done)), 222,
         "000101 010102 020103 030104 040000 050000 060000 070000 080100"},
        {SEND(NET_PerEquipConfirmResult(1, 2, true, done)), 223, "000101 010102 020000"},
    });
}

TEST_F(SenderBytes, Battle)
{
    // Keys are in hex too: 32 and 33 are the keys 50 and 51 that NET_PVP and NET_PVECampaign write
    // ahead of the troops. NET_FetchOpponents sends its fourth argument under key 3 and leaves out
    // its fifth. The two focus senders reuse command 31 with 5, 5 and true.
    Check({
        {SEND(NET_BoPhong(TwoTroops(), done)), 25, "000A020204 010A020608"},
        {SEND(NET_PullFightingScript(1, "b", done)), 26, "000101 01070162"},
        {SEND(NET_PVP("a", TwoTroops(), 3, done)), 27, "32070161 330103 000A020204 010A020608"},
        {SEND(NET_PVECampaign(1, 2, TwoTroops(), done)), 30, "320101 330102 000A020204 010A020608"},
        {SEND(NET_FetchOpponents("a", 2, 3, true, false, done)), 31, "00070161 040102 050103 030001", Plain | NoSync},
        {SEND(NET_FetchOpponents("a", 2, 3, false, true, done)), 31, "00070161 040102 050103 030000", NoSync},
        {SEND(NET_Scout("a", done)), 41, "00070161"},
        {SEND(NET_FetchOpponentsFocus("a", done)), 31, "00070161 040105 050105 030001", NoSync},
        {SEND(NET_FetchOpponentsFocusMe(done)), 31, "0007026D65 040105 050105 030001", NoSync},
    });
}

TEST_F(SenderBytes, Guild)
{
    // NET_GuildKickMember is command 97 with a 0 under key 1, where NET_GuildSetFuncMember sends
    // its 2. NET_CreateGuild adds the synced price of 50 without the caller passing it.
    Check({
        {SEND(NET_FetchGuildData(done)), 93, "000100", NoSync},
        {SEND(NET_CreateGuild("a", 2, done)), 91, "00070161 010102 020132"},
        {SEND(NET_GuildKickMember("a", done)), 97, "00070161 010100", NoSync},
        {SEND(NET_ListenGuildSync(SyncedScreen::Arena, false)), 100, "030000", Plain | NoCallback},
        {SEND(NET_FetchGuildList(1, 2, done)), 92, "040101 050102", NoSync},
        {SEND(NET_JoinGuild(1, done)), 95, "000101"},
        {SEND(NET_CancelRequestGuild(1, done)), 102, "000101"},
        {SEND(NET_QuitGuild(done)), 98, ""},
        {SEND(NET_GuildSetFuncMember("a", 2, done)), 97, "00070161 010102"},
        {SEND(NET_GuildApproveRequest("a", true, done)), 96, "00070161 010001", NoSync},
        {SEND(NET_GuildEditAnnouncement("a", done)), 99, "00070161", NoSync},
        {SEND(NET_LMDonate(2, done)), 228, "000102", Usual, 72},
        {SEND(NET_LMResearch(1, 2, done)), 230, "000101 010102"},
        {SEND(NET_LMBuyShop(1, 2, done)), 229, "000101 010102"},
        {SEND(NET_LMCUpdatePower(done)), 120, ""},
    });
}

TEST_F(SenderBytes, War)
{
    // Senders that end in a Command serve two wars: a pair of rows differs in the number and must
    // agree in the bytes, so a field added for one war reaches the other too. NET_LMCSelectMembers
    // shows a list of strings, type 0E: a count of 02, then each name with its own length.
    Check({
        {SEND(NET_FetchGuildWarRooms(1, 2, done)), 104, "000101 010102", NoSync},
        {SEND(NET_CreateGuildWarRoom(1, 2, done)), 103, "010301 000102"},
        {SEND(NET_AcceptGuildWarRequest(1, 2, done)), 105, "010101 000102"},
        {SEND(NET_DestroyGuildWarRoom(1, done)), 106, "000101"},
        {SEND(NET_LMCUnlockAction()), 122, "", NoSync | NoCallback},
        {SEND(NET_LMCSelectMembers({"a", "b"}, done)), 131, "000E0201610162"},
        {SEND(NET_SetupGuildWarTitle("a", 2, done)), 113, "010102 00070161"},
        {SEND(NET_SetupGuildWarForce(TwoTroops(), done, Command{107})), 107, "000A020204 010A020608"},
        {SEND(NET_SetupGuildWarForce(TwoTroops(), done, Command{133})), 133, "000A020204 010A020608"},
        {SEND(NET_SetupGuildBattleForce(1, TwoTroops(), done, Command{108})), 108, "000A020204 010A020608 060101"},
        {SEND(NET_SetupGuildBattleForce(1, TwoTroops(), done, Command{218})), 218, "000A020204 010A020608 060101"},
        {SEND(LMC_GetMap(1, 2, done, Command{109})), 109, "000102 010101"},
        {SEND(LMC_GetMap(1, 2, done, Command{213})), 213, "000102 010101"},
        {SEND(NET_LMC_GetTile(1, 2, 3, done, Command{110})), 110, "000103 010101 020102", NoSync},
        {SEND(NET_LMC_GetTile(1, 2, 3, done, Command{214})), 214, "000103 010101 020102", NoSync},
        {SEND(NET_LMC_MoveTile(1, 2, true, 4, done, Command{111})), 111, "000101 010102 020001 030104"},
        {SEND(NET_LMC_MoveTile(1, 2, true, 4, done, Command{211})), 211, "000101 010102 020001 030104"},
        {SEND(NET_LMCBuyItem(1, 2, 3, done, Command{114})), 114, "000101 010102 020103", Usual, 115},
        {SEND(NET_LMCBuyItem(1, 2, 3, done, Command{209})), 209, "000101 010102 020103", Usual, 115},
        {SEND(NET_LMCUseItem(1, {2, 9}, done, Command{115})), 115, "000101 010A020412"},
        {SEND(NET_LMCUseItem(1, {2, 9}, done, Command{210})), 210, "000101 010A020412"},
        {SEND(NET_LMCMakeMission(1, 2, 3, done, Command{117})), 117, "000101 010103 020102", NoSync},
        {SEND(NET_LMCMakeMission(1, 2, 3, done, Command{215})), 215, "000101 010103 020102", NoSync},
        {SEND(NET_LMCPullTop(1, 2, 3, done, Command{119})), 119, "000101 010102 020103", NoSync},
        {SEND(NET_LMCPullTop(1, 2, 3, done, Command{217})), 217, "000101 010102 020103", NoSync},
        {SEND(NET_TDCFetchRooms(done)), 212, "", NoSync},
        {SEND(NET_TDCRegister(1, done)), 132, "000101"},
        {SEND(NET_TDCPullScript(1, 2, done)), 216, "000101 010102", NoSync},
        {SEND(NET_Get_LMCMap(1, 2, done, true)), 109, "000102 010101"},
        {SEND(NET_Get_TDCMap(1, 2, done, true)), 213, "000102 010101"},
        {SEND(NET_LMCPullScript(1, 2, done)), 118, "000101 010102", NoSync},
    });
}

TEST_F(SenderBytes, Siege)
{
    // NET_COLOA_SetupForces and NET_COLOA_SetupCombatForces send the same bytes, so the command
    // number, 247 or 255, is what tells them apart.
    Check({
        {SEND(NET_COLOA_FetchRegisteredData(done)), 256, "", NoSync},
        {SEND(NET_COLOA_Register(1, done)), 246, "000101"},
        {SEND(NET_COLOA_SetupForces(TwoTroops(), done)), 247, "000A020204 010A020608"},
        {SEND(NET_COLOA_SetupCombatForces(TwoTroops(), done)), 255, "000A020204 010A020608"},
        {SEND(NET_COLOA_XuatChien(1, true, 3, done)), 248, "000101 010001 020103", Usual, 63},
        {SEND(NET_COLOA_FetchDuPhong(1, done)), 258, "000101"},
        {SEND(NET_COLOA_PullTop(1, 2, 3, done)), 257, "000101 010102 020103", NoSync},
        {SEND(NET_COLOA_PullScript(1, 2, done)), 259, "000101 010102", NoSync},
        {SEND(NET_COLOA_BuyItem(1, 2, 3, done)), 251, "000101 010102 020103", Usual, 63},
        {SEND(NET_COLOA_UseItem(1, {2, 9}, done)), 252, "000101 010A020412"},
        {SEND(NET_COLOA_GetMap(1, 2, done, true)), 253, "010101 000102"},
    });
}

TEST_F(SenderBytes, Arena)
{
    // NET_ArenaBuyItem is the one row here that asks for cash, under the title that NET_LMCBuyItem
    // also uses.
    Check({
        {SEND(NET_ArenaSetupForce(TwoTroops(), done)), 239, "000A020204 010A020608"},
        {SEND(NET_ArenaRegister(done)), 240, ""},
        {SEND(NET_ArenaVote("a", 2, 3, 4, done)), 241, "00070161 010102 020103 030104"},
        {SEND(NET_ArenaActiveMorale("a", 2, 3, done)), 270, "00070161 010102 020103"},
        {SEND(NET_ArenaLoadDuelScript(1, 2, done)), 243, "000101 010102"},
        {SEND(NET_ArenaBuyItem(1, 2, 3, done)), 242, "000101 010102 020103", Usual, 115},
        {SEND(NET_FetchArena(1, done, true)), 244, "000101"},
    });
}

TEST_F(SenderBytes, Shop)
{
    // NET_FetchMarket starts at key 1 and writes true under keys 3 and 6 on its own, around its
    // four arguments. NET_BuyShopItem writes key 2 ahead of key 1, while NET_BuySaleOff and
    // NET_BuyBundleSaleOff leave key 1 out.
    Check({
        {SEND(NET_BuyShopVipItem(1, 2, done)), 58, "000101 010102", Usual, 79},
        {SEND(NET_BuyShopItem(1, 2, 3, done)), 60, "000101 020103 010102", Usual, 115},
        {SEND(NET_BuySaleOff(1, 2, done)), 81, "000101 020102", Usual, 537},
        {SEND(NET_BuyBundleSaleOff(1, 2, done)), 266, "000101 020102", Usual, 537},
        {SEND(NET_BuyEquipmentSetSaleOff(1, 2, 3, done)), 265, "000101 010102 020103", Usual, 537},
        {SEND(NET_GetSaleOffChest(done)), 264, ""},
        {SEND(NET_FetchMarket(1, 2, 3, 4, done)), 63, "010101 020102 030001 040103 050104 060001"},
        {SEND(NET_AddToMarket(1, 2, done)), 61, "000101 010102"},
        {SEND(NET_BuyFromMarket(1, "b", 3, 4, done)), 62, "000101 01070162 020103 030304", Usual, 81},
        {SEND(NET_FetchJackpot(done)), 88, ""},
        {SEND(NET_Jackpot(1, 2, done)), 84, "000101 010102", Usual, 84},
        {SEND(NET_RefreshJackpot(1, done)), 87, "000101", Usual, 85},
        {SEND(NET_MiniJackpot(1, done)), 272, "000101"},
    });
}

} // namespace

} // namespace velmor
