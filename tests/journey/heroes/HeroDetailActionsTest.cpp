/*
 * Plays through the actions of the hero detail screen: rebirth, equipment, the seal slot,
 * retirement and the dialogs behind its buttons. Each test picks a hero by a condition, opens the
 * screen on it and taps, then compares up to three views of the result: the request the server
 * received, the role held by the sandbox, and what the client shows. Tests that need a certain
 * level or amount of gold edit the sandbox role first. The retirement tests differ in the list
 * that the host hands back, which decides whether the screen moves on or closes.
 */
#include "HeroDetailJourney.h"

#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/RebornDetailInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using Unicode::ToUpper;

class HeroDetailActions : public HeroDetailJourney {
protected:
    // Compares the whole text, then waits until the box is gone, so that the caller's next tap
    // meets the screen beneath and not the closing message.
    void Dismiss(const std::string& message)
    {
        ui.WaitFor("MessageUI/textMessage");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), message);
        ui.Tap("MessageUI/buttonConfirm");
        ui.WaitUntilGone("MessageUI");
    }

    /// Raises the hero to that level in the sandbox, its experience in the middle of the level.
    void SetLevel(int heroId, int level)
    {
        Edit([heroId, level](sandbox::Role& role) {
            sandbox::Hero& hero = role.Heroes.at(heroId);
            hero.Level = level;
            // Halfway between two table rows: with 100 for this level and 300 for the next, the
            // hero gets 200. Both rows are read, so the level needs a successor in the table. The
            // hero must exist too, or at() throws.
            hero.Exp = (HeroExpInfo::Get(level).Exp + HeroExpInfo::Get(level + 1).Exp) / 2;
        });
    }

    int WornCount(int heroId)
    {
        int worn = 0;
        const auto role = RoleNow(); // a copy: the loop must not outlive it
        // A slot can be present with an empty piece after something was taken off, so the size of
        // the map would not do as the count.
        for (const auto& [slot, piece] : role.Heroes.at(heroId).Worn)
            worn += piece.empty() ? 0 : 1;
        return worn;
    }
};

TEST_F(HeroDetailActions, RebirthIsRefusedForLevelAndGoldAndThenAddsAStar)
{
    EnterHome();
    // An unreborn hero of low level, so that the first attempt below fails on the level before
    // gold comes into play.
    const int heroId = FindHero([](const HeroModel& hero) { return hero.RebornCount() == 0 && hero.Level() < 40; });
    const RebornInfo& first = RebornInfo::Get(1);
    OpenOwn(heroId);
    EXPECT_EQ(Shown("rebornLevel"), Format("Rebirth at level {0}", first.NeedLevel));
    EXPECT_FALSE(ui.Shows("HeroDetailUI/objGroupRare"));

    TapToOpen("HeroDetailUI/objReborn", "HeroRebornUI");
    // The 1 is the number of the rebirth under review, not the count so far, which is still 0. The
    // stars below show the same step: none on the left, one on the right.
    EXPECT_EQ(LastSent(Command::ReviewReborn, 2), (std::vector<int>{heroId, 1}));
    EXPECT_EQ(ui.FindAll("HeroRebornUI/rightReborn/star").size(), 1u);
    EXPECT_EQ(ui.FindAll("HeroRebornUI/leftReborn/star").size(), 0u);
    ui.Shot("heroes/detail/rebirth");
    ui.Tap("HeroRebornUI/buttonConfirm");
    Dismiss(TextData::getClientText(Text::RebornNeedLevel, first.NeedLevel));
    TapToLeave("HeroRebornUI");

    // Lifts the level above the requirement, so that the gold, one short of the price, is the only
    // thing left to refuse.
    SetLevel(heroId, first.NeedLevel + 2);
    Edit([&](sandbox::Role& role) { role.Stock[ResourceType::Gold] = first.NeedGold - 1; });
    TapToOpen("HeroDetailUI/objReborn", "HeroRebornUI");
    ui.Tap("HeroRebornUI/buttonConfirm");
    ui.WaitFor("MessageUI/textMessage");
    EXPECT_THAT(ui.Read("MessageUI/textMessage"), HasSubstr("Gold"));
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntilGone("MessageUI");
    // Neither refusal reached the server: the client turns both down by itself.
    EXPECT_TRUE(server.Received(Command::RebornHero).empty());

    // The dialog stays open from the refusal, so the new amount has to reach it there. The 10
    // above the price is exactly what must remain after paying.
    Edit([&](sandbox::Role& role) { role.Stock[ResourceType::Gold] = first.NeedGold + 10; });
    ui.Tap("HeroRebornUI/buttonConfirm");
    ui.WaitUntilGone("HeroRebornUI");
    EXPECT_EQ(LastSent(Command::RebornHero, 2), (std::vector<int>{heroId, 1}));
    EXPECT_EQ(RoleNow().Heroes.at(heroId).Reborn, 1);
    EXPECT_EQ(RoleNow().Stock[ResourceType::Gold], 10);
    EXPECT_EQ(ui.FindAll("HeroDetailUI/objGroupRare/star").size(), 1u);
    EXPECT_EQ(Shown("rebornLevel"), Format("Rebirth at level {0}", RebornInfo::Get(2).NeedLevel));
    // Compared with the sandbox and not with a fixed number, so the check holds whatever level the
    // rebirth leaves the hero at.
    EXPECT_EQ(Shown("level"), ToString(RoleNow().Heroes.at(heroId).Level));
}

TEST_F(HeroDetailActions, AFreeSlotIsFilledFromThePickerAndAllComeOffAndGoOnAtOnce)
{
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.IsNoEquipment(); });
    OpenOwn(heroId);
    TapToOpen("HeroDetailUI/slotHelmet", "InventoryGridUI");
    EXPECT_EQ(ui.Read("InventoryGridUI/textTitle"), "HELMET");
    ui.Shot("heroes/detail/picker");
    ui.WaitFor("InventoryGridUI/InventoryCell[0]");
    ui.Tap("InventoryGridUI/InventoryCell[0]");
    ui.WaitUntilGone("InventoryGridUI");
    // The request lists the piece first and the hero second. The piece id is then looked up in the
    // sandbox, to prove that the tapped piece is the one now worn.
    const std::vector<int> sent = LastSent(Command::UseEquipment, 2);
    EXPECT_EQ(sent.at(1), heroId);
    const sandbox::Piece helmet = RoleNow().Heroes.at(heroId).Worn.at(EquipmentType::Helmet);
    ASSERT_FALSE(helmet.empty());
    EXPECT_EQ(helmet.at(Equipment::ID), sent.at(0));
    EXPECT_EQ(ClothesInfo::Get(helmet.at(Equipment::ITEM_TYPE)).Type, EquipmentType::Helmet);
    EXPECT_FALSE(Client().GetHero(heroId)->Helmet().IsEmpty());

    ui.Tap("HeroDetailUI/buttonFastEquip");
    // The wait ends when the request has arrived at the server; the steps after it give the reply
    // time to reach the client, which is checked as well.
    ui.WaitUntil([&] { return !server.Received(Command::FastPutOnEquipment).empty(); }, "put on best");
    ui.Step(3);
    EXPECT_EQ(WornCount(heroId), 6);
    EXPECT_TRUE(Client().GetHero(heroId)->IsFullEquipments());
    ui.Shot("heroes/detail/equipped");
    // Fully dressed, the button asks nothing more of the server.
    ui.Tap("HeroDetailUI/buttonFastEquip");
    // Gives a second request time to arrive, since without these steps the unchanged count would
    // prove little.
    ui.Step(3);
    EXPECT_EQ(server.Received(Command::FastPutOnEquipment).size(), 1u);

    ui.Tap("HeroDetailUI/buttonTakeOff");
    ui.WaitUntil([&] { return !server.Received(Command::TakeOffAllEquipment).empty(); }, "take off all");
    ui.Step(3);
    EXPECT_EQ(LastSent(Command::TakeOffAllEquipment, 1), std::vector<int>{heroId});
    EXPECT_EQ(WornCount(heroId), 0);
    EXPECT_TRUE(Client().GetHero(heroId)->IsNoEquipment());
}

TEST_F(HeroDetailActions, TheSealSlotOpensAtPeakLevelEight)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Level = 7; });
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Seal().IsEmpty(); });
    OpenOwn(heroId);
    // The premise of the locked case: with a peak level of 8 or more the refusal below could not
    // be expected, so the test stops here.
    ASSERT_LT(Client().GameModel().PeakLevel(), 8);
    ui.Tap("HeroDetailUI/slotSeal");
    Dismiss(TextData::getClientText(Text::SealLockedInfo));
    EXPECT_FALSE(ui.Shows("InventoryGridUI"));
    // The peak level is handed over when the screen opens, so the screen must be left and opened
    // again for level 8 to count.
    TapToLeave("HeroDetailUI");

    Edit([](sandbox::Role& role) { role.Level = 8; });
    OpenOwn(heroId);
    TapToOpen("HeroDetailUI/slotSeal", "InventoryGridUI");
    ui.Tap("InventoryGridUI/InventoryCell[0]");
    ui.WaitUntilGone("InventoryGridUI");
    const sandbox::Piece seal = RoleNow().Heroes.at(heroId).Worn.at(EquipmentType::Seal);
    ASSERT_FALSE(seal.empty());
    EXPECT_EQ(ClothesInfo::Get(seal.at(Equipment::ITEM_TYPE)).Type, EquipmentType::Seal);
    EXPECT_EQ(Client().GetHero(heroId)->Seal().Id(), seal.at(Equipment::ID));
}

TEST_F(HeroDetailActions, RetiringShowsTheNextHeroOfTheHostsNewList)
{
    EnterHome();
    const Heroes heroes = OwnHeroes();
    // Needs at least six heroes. The list is taken before the retirement, so its entry 4 still
    // names the hero expected on screen afterwards.
    const int index = 5, retired = heroes[index]->Id();
    OpenOwn(retired);
    // Read while the button is still in reach; the comparison ignores case because the dialog may
    // write the same words in capitals.
    const std::string button = ui.Read("HeroDetailUI/objRetire");
    TapToOpen("HeroDetailUI/objRetire", "HeroRetireUI");
    EXPECT_STRCASEEQ(ui.Read("HeroRetireUI/textTitle").c_str(), button.c_str()) << "named as its button";
    ui.Tap("HeroRetireUI/buttonRetire");
    ui.WaitUntilGone("HeroRetireUI");
    EXPECT_EQ(LastSent(Command::QuyAn, 1), std::vector<int>{retired});
    // The screen asked its host for a new list exactly once. With nextList unset, the host answers
    // with the player's remaining heroes.
    EXPECT_EQ(listRequests, 1);
    EXPECT_FALSE(RoleNow().Heroes.contains(retired));
    // One shorter, on the hero before the retired one.
    EXPECT_EQ(ShownName(), HeroInfo::Get(heroes[index - 1]->Id()).Name);
    // From index 5 to 4, which matches the name checked above.
    EXPECT_EQ(ui.Find("HeroDetailUI").Get<HeroDetailUI>().SelectedIndex(), index - 1);
    // The overlay is optional here: if it appears, its button must close it, and if not, the test
    // passes without it.
    if (ui.Shows("HeroDetailUI/overlay")) {
        ui.Shot("heroes/detail/retire-gifts");
        ui.Tap("HeroDetailUI/buttonOverlay");
        EXPECT_FALSE(ui.Shows("HeroDetailUI/overlay"));
    }
}

TEST_F(HeroDetailActions, RetiringTheLastHeroOfTheListClosesTheScreen)
{
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Title() < 1 && hero.Func().FuncId() == 0; });
    // The host's list holds only this hero, and so nothing after the retirement.
    nextList = [] { return Heroes{}; };
    // Opened directly, because OpenOwn would list all of the player's heroes. The callback passes
    // on the empty list set above, which leaves the screen with nothing to show.
    OpenDetail({.List = {Client().GetHero(heroId)},
                .OnListChanged = host.Owned([this](Callback<Heroes> receive) { receive(nextList()); })});
    EXPECT_FALSE(ui.Shows("HeroDetailUI/objCanvasScroll"));
    TapToOpen("HeroDetailUI/objRetire", "HeroRetireUI");
    ui.Tap("HeroRetireUI/buttonRetire");
    ui.WaitUntilGone("HeroDetailUI");
    ui.WaitUntilGone("HeroRetireUI");
}

TEST_F(HeroDetailActions, WithoutAListToReloadARetirementClosesTheScreen)
{
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Title() < 1 && hero.Func().FuncId() == 0; });
    // The last argument leaves OnListChanged null. The retirement is still sent, but with no way
    // to get a new list the screen closes instead of moving to another hero.
    OpenOwn(heroId, HeroDetailTab::Hero, false);
    TapToOpen("HeroDetailUI/objRetire", "HeroRetireUI");
    ui.Tap("HeroRetireUI/buttonRetire");
    ui.WaitUntilGone("HeroDetailUI");
    EXPECT_EQ(LastSent(Command::QuyAn, 1), std::vector<int>{heroId});
    EXPECT_EQ(listRequests, 0);
}

TEST_F(HeroDetailActions, AnotherPlayersHeroOffersNothingToChange)
{
    EnterHome();
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Loyal() < 110 && hero.Level() < 119; });
    // The hero is the player's own; ViewOnly alone makes the screen treat it as someone else's.
    // Low loyalty and level keep a fully raised hero from being the reason for a hidden button.
    OpenDetail({.List = {Client().GetHero(heroId)}, .ViewOnly = true});
    for (const char* action : {"objIncExp", "objReborn", "objLoyalInc", "objGroupFastEquip", "objRetire"})
        EXPECT_FALSE(ui.Shows(std::string("HeroDetailUI/") + action)) << action;
    ui.Tap("HeroDetailUI/slotHelmet");
    ui.Step(3);
    EXPECT_FALSE(ui.Shows("InventoryGridUI"));
}

TEST_F(HeroDetailActions, TheTabsOtherButtonsOpenTheirDialogs)
{
    EnterHome();
    // The title is needed for the title dialog and the loyalty below 110 for the loyalty dialog,
    // both opened further down.
    const int heroId = FindHero([](const HeroModel& hero) { return hero.Title() > 0 && hero.Loyal() < 110; });
    OpenOwn(heroId);
    const KingdomInfo& kingdom = KingdomInfo::Get(HeroInfo::Get(heroId).Kingdom);

    ui.Tap("HeroDetailUI/buttonKingdom");
    ui.WaitFor("MessageUI/textMessage");
    // The same kingdom name appears in capitals in the title and as written in the message.
    EXPECT_EQ(ui.Read("MessageUI/textTitle"), TextData::getClientText(Text::HeroKingdomTitle, ToUpper(kingdom.Name)));
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::HeroKingdomInfo, kingdom.Name));
    TapToLeave("MessageUI", "buttonConfirm");

    TapToOpen("HeroDetailUI/helpStats", "MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getGuideText(221));
    TapToLeave("MessageUI", "buttonConfirm");

    ui.Tap("HeroDetailUI/buttonTitle");
    ui.WaitFor("HeroTitleDetailUI/titleName");
    TapToLeave("HeroTitleDetailUI");
    TapToOpen("HeroDetailUI/objIncExp", "HeroAddExpUI");
    TapToLeave("HeroAddExpUI");
    TapToOpen("HeroDetailUI/objLoyalInc", "HeroIncLoyalUI");
    TapToLeave("HeroIncLoyalUI");

    TapToOpen("HeroDetailUI/objReborn", "HeroRebornUI");
    TapToOpen("HeroRebornUI/buttonBonus", "HeroRebornBonusUI");
    const HeroInfo& info = HeroInfo::Get(heroId);
    // Rows count from 0, so the bonuses of the fifth rebirth stand in row 4. The last effect of
    // that rebirth is enough to show that the row was filled from its table entry.
    const RebornDetailInfo& last = RebornDetailInfo::Get(RebornDetailInfo::Key(info.Kind, 5));
    EXPECT_THAT(ui.Read("HeroRebornBonusUI/HeroBonusRow[4]"),
                HasSubstr(Format("{0}: +{1}", AttibuteInfo::Get(last.EffectId.back()).Name, last.EffectValue.back())));
    ui.Shot("heroes/detail/rebirth-bonuses");
    TapToLeave("HeroRebornBonusUI");
    TapToLeave("HeroRebornUI");
}

} // namespace
} // namespace velmor
