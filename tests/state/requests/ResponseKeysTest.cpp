/*
 * Checks which numeric key of a decoded message feeds which member of the response types. Each
 * test builds the fields by hand, lets Decoded add the status and run the response's Init, and
 * then looks at the members. Plain numbers go through IntKeys, while lists, records and maps are
 * sent with telltale contents. The last test turns from keys to the effect of the status and of
 * absent fields.
 */
#include "framework/net/codec/FBEncode.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/rewards/GiftPack.h"
#include "state/models/siege/CLMoveInfo.h"
#include "state/requests/account/AccountResponses.h"
#include "state/requests/battle/BattleResponses.h"
#include "state/requests/chat/ChatResponses.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarResponses.h"

#include <gmock/gmock.h>

namespace velmor {

namespace {

using testing::ElementsAre;

// The status travels in the same message as the fields, under its own header key, so a test gets a
// refused reply just by passing 1.
template <class Response>
Response Decoded(FBEncode fields, int status = 0)
{
    Response response;
    response.Init(NetMessage(MsgDecode(fields.addInt(NetMessage::PROP_HEADER_STATUS, status))));
    return response;
}

/// The key of each of these members, found by sending every key's number as its value.
template <class Response>
std::vector<int> IntKeys(std::initializer_list<int Response::*> members)
{
    // Sends 0 under key 0 up to 9 under key 9, so a member read from key 2 holds 2. To find a
    // member with a key of 10 or more, this range has to grow first.
    FBEncode fields;
    for (int key = 0; key < 10; ++key)
        fields.addInt(key, key);
    const auto response = Decoded<Response>(fields);
    std::vector<int> keys;
    for (const auto member : members)
        keys.push_back(response.*member);
    return keys;
}

// Stands for a record whose contents don't matter: the one field under key 99 keeps the object
// from being empty, and its users look at presence or count.
FBEncode Record()
{
    return FBEncode().addInt(99, 1);
}

TEST(ResponseKeys, Numbers)
{
    EXPECT_THAT(IntKeys({&TriggerResponse::CoLoaFlagIcon, &TriggerResponse::CoLoaGuildId}), ElementsAre(1, 2));
    EXPECT_THAT(IntKeys({&SystemNotifyResponse::Color, &SystemNotifyResponse::Count}), ElementsAre(1, 2));
    EXPECT_THAT(IntKeys({&ReviewRebornResponse::Level, &ReviewRebornResponse::Exp, &ReviewRebornResponse::Power}),
                ElementsAre(0, 1, 2));
    EXPECT_THAT(IntKeys({&ReviewLevelUpResponse::PerEffectHero, &ReviewLevelUpResponse::PerEffectNoHero}),
                ElementsAre(0, 1));
    EXPECT_THAT(IntKeys({&FusionSealResponse::NewSealId, &FusionSealResponse::NewSealHeroId}), ElementsAre(1, 2));
    EXPECT_THAT(IntKeys({&EnchantSealResponse::OldLevel, &EnchantSealResponse::NewLevel}), ElementsAre(1, 2));
    EXPECT_THAT(IntKeys({&GetMapResponse::ProfitA, &GetMapResponse::ProfitB}), ElementsAre(1, 2));
    EXPECT_THAT(IntKeys({&CLGetMapResponse::MoveStep, &CLGetMapResponse::NextStepAt}), ElementsAre(3, 5));
    EXPECT_THAT(IntKeys({&FetchListGuildResponse::BoardSize}), ElementsAre(1));
    EXPECT_THAT(IntKeys({&FetchListRoomResponse::BoardSize}), ElementsAre(1));
    EXPECT_THAT(IntKeys({&FetchFromMarketResponse::BoardSize}), ElementsAre(2));
    EXPECT_THAT(IntKeys({&LmcPullTopResponse::Version}), ElementsAre(1));
    EXPECT_THAT(IntKeys({&CLPullTopResponse::Version}), ElementsAre(1));
}

TEST(ResponseKeys, APackFollowsTheOutcomeOfADrawOrAWar)
{
    EXPECT_EQ(Decoded<GetQuestRewardResponse>(FBEncode().addObject(0, FBEncode().addString(5, "a"))).Gift->Title(),
              "a");
    // In these two replies the pack sits under key 1. For the jackpot, key 0 is taken by the index
    // that the last test sends.
    const FBEncode fields = FBEncode().addObject(1, FBEncode().addString(5, "b"));
    EXPECT_EQ(Decoded<BuyJackpotResponse>(fields).Reward->Title(), "b");
    EXPECT_EQ(Decoded<LmcFinishedResponse>(fields).Reward->Title(), "b");
}

TEST(ResponseKeys, Lists)
{
    const auto market = Decoded<FetchFromMarketResponse>(
        FBEncode().addArrayObject(0, {Record(), Record()}).addArrayInt(1, {5}).addArrayInt(3, {6}));
    EXPECT_EQ(market.Records.size(), 2u);
    EXPECT_THAT(market.Summary, ElementsAre(5));
    EXPECT_THAT(market.Summary2, ElementsAre(6));

    const auto matches = Decoded<TDCFetchResponse>(FBEncode().addArrayInt(0, {5}).addArrayLong(1, {6}));
    EXPECT_THAT(matches.Members, ElementsAre(5));
    EXPECT_THAT(matches.StartAt, ElementsAre(6));

    // The records go in with 1 and then 9 points, and the one with 9 must come out in front, so
    // the order of arrival isn't kept.
    const auto top =
        Decoded<LmcPullTopResponse>(FBEncode().addArrayObject(0, {FBEncode().addInt(8, 1), FBEncode().addInt(8, 9)}));
    EXPECT_EQ(top.TopData.at(0)->Points(), 9);
    EXPECT_THAT(Decoded<FusionSealResponse>(FBEncode().addArrayInt(0, {3, 4})).NewSeal->Values(), ElementsAre(3, 4));
}

TEST(ResponseKeys, TheSiege)
{
    FBEncode fields = FBEncode().addArrayLong(1, {10, 11}).addArrayLong(2, {20, 21}).addObject(3, Record());
    const auto entry = Decoded<CLFetchRegisterDataResponse>(fields.addArrayObject(4, {Record()}).addArrayInt(6, {7}));
    EXPECT_THAT(entry.StartTime, ElementsAre(10, 11));
    EXPECT_THAT(entry.RegisterTime, ElementsAre(20, 21));
    EXPECT_TRUE(entry.OwnerGuild);
    EXPECT_FALSE(entry.MyGuild);
    EXPECT_EQ(entry.RegisteredGuilds.size(), 1u);
    EXPECT_THAT(entry.Hours, ElementsAre(7));

    // The inner keys 8 and 9 tell the current moves from the next ones. Keys 3 and 5 of this reply
    // are plain numbers, checked in Numbers.
    fields = FBEncode().addMapArrayInt(1, {{8, {1}}}).addArrayInt(2, {5}).addMapArrayInt(4, {{9, {1}}});
    const auto step = Decoded<CLGetMapResponse>(fields.addBoolean(6, true));
    EXPECT_TRUE(step.MoveInfo->Contains(8));
    EXPECT_TRUE(step.NextMoveInfo->Contains(9));
    EXPECT_THAT(step.DecHpOfCastle, ElementsAre(5));
    EXPECT_TRUE(step.NextStepIsAttacker);
}

TEST(ResponseKeys, AnEmptyRecordIsToldFromNone)
{
    // Status 0 with no fields still gives a recruit reward and a PvP script, while the item and
    // move replies leave theirs null, so null doesn't mean the same in each reply. With status 1
    // the body is ignored: the reward is null, and the 4 sent as the jackpot index leaves Index at
    // 0.
    EXPECT_TRUE(Decoded<RecruitResponse>({}).Reward);
    EXPECT_FALSE(Decoded<RecruitResponse>({}, 1).Reward);
    EXPECT_FALSE(Decoded<UseItemResponse>({}).Reward);
    EXPECT_TRUE(Decoded<PvPResponse>({}).Script);
    EXPECT_FALSE(Decoded<LMCMoveResponse>({}).Script);
    EXPECT_EQ(Decoded<BuyJackpotResponse>(FBEncode().addInt(0, 4), 1).Index, 0);
}

} // namespace

} // namespace velmor
