/*
 * These journeys spend experience items on the warlord and on the warlord's skill, and check both
 * the figures on the screen and the requests that reached the sandbox server. A case first sets
 * the skill, level or item counts on the server, then opens the window and taps, holds or buys in
 * its rows. Request counts run from the start of the case, so each check on them depends on the
 * steps before it.
 */
#include "HeroSkillsJourney.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The offer's number as the purchase request carries it, ahead of the price and the hero.
constexpr int MasterManualOffer = 48;

class HeroExpItems : public HeroSkillsJourney {
protected:
    void OpenSkillExp()
    {
        OpenHeroAddSkillExp(Hero());
        ui.WaitFor("HeroAddSkillExpUI/table");
        ui.Wait(0.5);
    }

    // Builds the path of a control within a row: Row(0, "cash") gives "VipAddTimeCell[0]/cash".
    std::string Row(int row, std::string_view part) { return Format("VipAddTimeCell[{0}]/{1}", row, part); }
};

TEST_F(HeroExpItems, SkillExpComesFromATapAHoldAndABuyEachInOneRequest)
{
    EnterHome();
    // Skill 1 starts at level 1 with 500 exp; the empty lists leave tactics and stratagems as they
    // are.
    SetUp({1, 500, 1, 1}, {}, {});
    SetItem(ItemId::SkillExpSmall, 6);
    // With none owned, the third row offers to buy instead of to use.
    SetItem(ItemId::SkillExpLarge, 0);
    OpenSkillExp();
    ui.Shot("heroes/skills/skill-exp");
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/level"), "1");
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/exp"), "500/1,000");
    EXPECT_EQ(ui.Read(Row(0, "quanlity")), "Owned: 6");
    EXPECT_TRUE(ui.Shows(Row(2, "objBtnBuy")));
    EXPECT_FALSE(ui.Shows(Row(2, "objBtnUse")));
    EXPECT_EQ(ui.Read(Row(2, "cash")), "200");

    ui.Tap(Row(0, "objBtnUse"));
    ui.WaitUntil([&] { return Items(ItemId::SkillExpSmall) == 5; }, "the item to be used");
    ASSERT_EQ(server.Received(Command::UseItem).size(), 1u) << "a tap sends one request";
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(ItemId::SkillExpSmall));
    EXPECT_THAT(LastUseTarget(), ElementsAre(HeroId()));
    // The request carries the number of items used, here 1 for a tap; the item is worth 100, which
    // takes 500 to 600.
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 1);
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/exp"), "600/1,000");
    EXPECT_EQ(ui.Read(Row(0, "quanlity")), "Owned: 5");

    // A refused hold gives back what it showed.
    server.RefuseNext();
    ui.Hold(Row(0, "objBtnUse"), 1.2);
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/exp"), "600/1,000");
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/level"), "1");
    EXPECT_EQ(ui.Read(Row(0, "quanlity")), "Owned: 5");

    // Three seconds are long enough to use up the five items left. They add 500 to 600, and 1,100
    // less the 1,000 that level 1 needs leaves 100 in level 2.
    ui.Hold(Row(0, "objBtnUse"), 3);
    ui.WaitUntil([&] { return Items(ItemId::SkillExpSmall) == 0; }, "the items to be used");
    // The tap, the refused hold and this hold make three, as the server also records a request
    // that it refuses.
    EXPECT_EQ(server.Received(Command::UseItem).size(), 3u);
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 5) << "one request for the whole hold";
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/level"), "2");
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/exp"), "100/3,000");
    EXPECT_TRUE(ui.Shows(Row(0, "objBtnBuy")));

    const int64_t cash = Client().GameModel().Cash();
    TapToOpen(Row(2, "objBtnBuy"), "ConfirmCash2UI");
    TapToLeave("ConfirmCash2UI", "buttonConfirm");
    // The price is checked against the balance read just before buying, so the role's starting
    // cash does not matter.
    ui.WaitUntil([&] { return Client().GameModel().Cash() == cash - 200; }, "the purchase");
    EXPECT_THAT(LastSent(Command::BuyHeroItem, 3), ElementsAre(MasterManualOffer, 200, HeroId()));
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/level"), "3");
    // The bought item is worth 5,000: with the 100 already there, 5,100 less the 3,000 of level 2
    // leaves 2,100 in level 3.
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/exp"), "2,100/8,000");
    ui.Shot("heroes/skills/skill-exp-raised");
}

TEST_F(HeroExpItems, AHeroAtTheTopLevelIsSentNothing)
{
    EnterHome();
    Edit([id = HeroId()](sandbox::Role& role) {
        role.GetHero(id).Level = HeroModel::MaxLevel;
        // Exp is raised along with the level so that the two agree with the table.
        role.GetHero(id).Exp = HeroExpInfo::Get(HeroModel::MaxLevel).Exp;
    });
    // Emptying the third row's item brings up its buy button, so both ways of spending are tried.
    SetItem(ItemId::HeroExpLarge, 0);
    OpenHeroAddExp(Hero());
    ui.WaitFor("HeroAddExpUI/table");
    EXPECT_FALSE(ui.Shows("HeroAddExpUI/exp"));
    EXPECT_EQ(ui.Read("HeroAddExpUI/level"), "119");
    ui.Tap("VipAddTimeCell[0]/objBtnUse");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::HeroAtTopLevel));
    TapToLeave("MessageUI", "buttonConfirm");
    // The message opens in place of the cash confirmation, so the purchase is turned down before
    // any price is agreed to.
    TapToOpen("VipAddTimeCell[2]/objBtnBuy", "MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(server.Received(Command::UseItem).empty());
    EXPECT_TRUE(server.Received(Command::BuyHeroItem).empty());
}

TEST_F(HeroExpItems, ASkillAtTheTopLevelIsSentNothing)
{
    EnterHome();
    SetUp({1, 30'000, 5, 5}, {}, {});
    SetItem(ItemId::SkillExpSmall, 3);
    OpenSkillExp();
    EXPECT_EQ(ui.Read("HeroAddSkillExpUI/level"), "5");
    EXPECT_FALSE(ui.Shows("HeroAddSkillExpUI/exp"));
    ui.Tap(Row(0, "objBtnUse"));
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(Text::SkillAtTopLevel));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(server.Received(Command::UseItem).empty());
    // The count must not drop even on the screen, since no item was used.
    EXPECT_EQ(ui.Read(Row(0, "quanlity")), "Owned: 3");
}

TEST_F(HeroExpItems, HeroExpIsUsedOneByOne)
{
    EnterHome();
    // The sum of all experience is compared because it keeps rising through a level-up, whereas
    // the exp within a level starts again.
    const int64_t exp = Hero()->ExpSum();
    OpenHeroAddExp(Hero());
    ui.WaitFor("HeroAddExpUI/table");
    EXPECT_EQ(ui.Read("VipAddTimeCell[0]/quanlity"), "Owned: 1,250");
    ui.Tap("VipAddTimeCell[0]/objBtnUse");
    ui.WaitUntil([&] { return Hero()->ExpSum() == exp + 1000; }, "the experience");
    EXPECT_THAT(LastUseTarget(), ElementsAre(HeroId()));
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 1);
    // The expected text is built from the model after the wait, so it already includes the 1,000
    // gained.
    EXPECT_EQ(ui.Read("HeroAddExpUI/exp"), Format("{0}/{1}", StringHelper::FormatNumberDecimal(Hero()->Exp()),
                                                  StringHelper::FormatNumberDecimal(Hero()->ExpUp())));
    ui.Shot("heroes/skills/hero-exp");
}

} // namespace
} // namespace velmor
