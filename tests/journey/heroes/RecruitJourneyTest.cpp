/*
 * Plays the recruit dialog through its three tabs, draws, summons and patrols, against the sandbox
 * server. RecruitJourney holds the shared steps, and SummonJourney and PatrolJourney add those of
 * their tabs. A test shapes the role with EditNewRoles before entering or with Edit while playing,
 * taps through the dialog, then compares the command sent, the client's models and the labels on
 * screen. The last test takes the tabs through the various displays for screenshots.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "sandbox/world/RecruitWorld.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/SummonPack.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <set>

namespace velmor {
namespace {

using testing::ElementsAre;

// The first value of the RecruitHero command. It names the kind of draw and not the means of
// payment: NormalOne goes out alike for a free ticket, a ticket and cash.
constexpr int NormalOne = 3, NormalTen = 4, SpecialOne = 5;
// Cash prices, sent as the command's second value. Ten draws cost as much as nine single ones, 9 x
// 30 = 270.
constexpr int NormalPrice = 30, NormalTenPrice = 270;
// Seconds of the reveal, counted from the moment the effect appears in the case of ShowResultAt.
// The waits below are sums of these, so they have to change together with the clip.
constexpr double FadeSeconds = 0.25, ShowResultAt = 0.45, EffectSeconds = 0.9;

class RecruitJourney : public Journey {
protected:
    void OpenRecruit()
    {
        TapToOpen("HomeUI/buttonRecruit", "RecruitHeroUI");
        ui.Wait(0.5);
    }

    // Overwrites both counts, it does not add to them. Callers read the dialog's labels straight
    // afterwards.
    void SetItems(int freeTickets, int tickets)
    {
        Edit([=](sandbox::Role& role) {
            role.Items[ItemId::FreeNormalTicket] = freeTickets;
            role.Items[ItemId::NormalTicket] = tickets;
        });
    }

    /// Taps the close button and the back key, and says whether the dialog stayed.
    bool RefusesToClose()
    {
        // Both ways out are tried before looking, so the title is still there only if neither
        // worked. The half second also moves a running reveal forward, and
        // TheRevealFollowsItsClipAndHoldsTheDialogOpen counts on that.
        ui.Tap("RecruitHeroUI/buttonClose");
        ui.PressBack();
        ui.Wait(0.5);
        return ui.Shows("RecruitHeroUI/textTitle");
    }

    // Reads the client's own inventory, so a check through it also shows that the reply to a draw
    // has been applied.
    int Count(int itemId) { return Client().Inventory().GetItemCount(itemId); }

    // The stage is transNormalEffect or transSpecialEffect. Returns once the effect is visible,
    // which is the zero point for the timings above.
    void WaitForReveal(const std::string& stage)
    {
        ui.WaitUntil([&] { return ui.Shows(stage + "/RecruitAnimEffect"); }, "the reveal");
    }

    // The overlay is the last part of the reveal to go. One more step follows before the caller
    // reads the stage or taps again.
    void WaitForRevealEnd(const std::string& overlay)
    {
        ui.WaitUntilGone("tabRecruit/" + overlay);
        ui.Step();
    }

    // Compares with the client's own text instead of a literal, so a change of wording does not
    // break the tests. It returns only when the box is gone, so that the next tap reaches the
    // dialog below.
    void Dismiss(Text message)
    {
        ui.WaitFor("MessageUI");
        EXPECT_EQ(ui.Read("MessageUI/textMessage"), TextData::getClientText(message));
        ui.Tap("MessageUI/buttonConfirm");
        ui.WaitUntilGone("MessageUI");
    }

    // Waits for the button and not just the window, then for the window to go, since the callers
    // tap the recruit dialog next.
    void CollectRewards()
    {
        ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
        ui.Tap("GiftCodeRewardsUI/buttonConfirm");
        ui.WaitUntilGone("GiftCodeRewardsUI");
    }
};

// The role starts with one free ticket and twelve normal ones, as the first labels show. The four
// draws then use up the means of payment in order, with SetItems skipping the tickets in between.
TEST_F(RecruitJourney, OneDrawPaysWithTheFreeTicketThenATicketThenCash)
{
    EnterHome();
    // Read while the home screen is still uncovered. The later comparison ignores case, as the
    // button and the title may be set in different capitals.
    const std::string button = ui.Read("HomeUI/buttonRecruit");
    OpenRecruit();
    EXPECT_EQ(ui.Read("RecruitHeroUI/textTitle"), TextData::getClientText(Text::Recruit));
    EXPECT_STRCASEEQ(ui.Read("RecruitHeroUI/textTitle").c_str(), button.c_str()) << "named as the home's button";
    EXPECT_EQ(ui.Read("tabRecruit/normal/x1Free"), "Free (1 left)");
    // A single draw shows one means of payment at a time, and the free ticket hides the other two.
    // Ten draws show tickets because 12 covers 10.
    EXPECT_FALSE(ui.Shows("tabRecruit/normal/x1CashHolder") || ui.Shows("tabRecruit/normal/x1InventoryHolder"));
    EXPECT_EQ(ui.Read("tabRecruit/normal/x10Inventory"), "12 owned");
    EXPECT_FALSE(ui.Shows("tabRecruit/normal/x10CashHolder"));

    // The first draw is the free one.
    ui.Tap("tabRecruit/normal/buttonX1");
    WaitForReveal("transNormalEffect");
    // The cash value is 0 for a free ticket and for a normal one, so the command cannot tell them
    // apart. The two counts below do: free goes from 1 to 0 while normal stays at 12.
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(NormalOne, 0));
    EXPECT_EQ(Count(ItemId::FreeNormalTicket), 0);
    EXPECT_EQ(Count(ItemId::NormalTicket), 12);
    EXPECT_EQ(ui.Read("tabRecruit/normal/x1Inventory"), "12 owned");
    ui.Shot("heroes/recruit/revealing");
    WaitForRevealEnd("overlayNormal");
    ui.Shot("heroes/recruit/revealed");

    ui.Tap("tabRecruit/normal/buttonX1");
    WaitForReveal("transNormalEffect");
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(NormalOne, 0));
    EXPECT_EQ(Count(ItemId::NormalTicket), 11) << "a ticket pays for the second";
    WaitForRevealEnd("overlayNormal");
    // The reward checks lean on the order in which the sandbox hands out rewards: gold on the
    // second draw, food on the third, an item on the fourth. A draw added in between would shift
    // them all.
    EXPECT_EQ(ui.Read("transNormalEffect/giftGold"), "20k");

    // With neither kind of ticket left, cash is the only way to pay and its price comes into view.
    SetItems(0, 0);
    EXPECT_EQ(ui.Read("tabRecruit/normal/x1Cash"), "30");
    EXPECT_TRUE(ui.Shows("tabRecruit/normal/x10CashHolder"));
    const int64_t cash = Client().GameModel().Cash();
    // A draw for cash asks for confirmation first, while the ticket draws above started their
    // reveal straight from the tap.
    ui.Tap("tabRecruit/normal/buttonX1");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    WaitForReveal("transNormalEffect");
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(NormalOne, NormalPrice));
    EXPECT_EQ(Client().GameModel().Cash(), cash - NormalPrice);
    WaitForRevealEnd("overlayNormal");
    EXPECT_EQ(ui.Read("transNormalEffect/giftFood"), "15k");

    // Only the last draw's reward stays on the stage.
    SetItems(0, 1);
    ui.Tap("tabRecruit/normal/buttonX1");
    WaitForReveal("transNormalEffect");
    WaitForRevealEnd("overlayNormal");
    EXPECT_TRUE(ui.Shows("transNormalEffect/InventoryItemCell"));
    EXPECT_FALSE(ui.Shows("transNormalEffect/giftFoodHolder") || ui.Shows("transNormalEffect/giftGoldHolder"));
}

// Follows one reveal along its clock. About 0.30 s in, the hero is still hidden; about 0.80 s in,
// after the refused closing, it is shown; another 1.15 s later overlay and effect are both gone.
TEST_F(RecruitJourney, TheRevealFollowsItsClipAndHoldsTheDialogOpen)
{
    EnterHome();
    OpenRecruit();
    // The ids owned before the draw. The lambda below compares against them when it is called, so
    // it must not be called before the draw's reply has arrived.
    std::set<int> before;
    for (const auto& [id, hero] : Client().UserHeroes().Heroes())
        before.insert(id);
    // Gives the first hero id that was not there before, or 0 if the draw brought none.
    const auto newcomer = [&] {
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            if (!before.contains(id))
                return id;
        return 0;
    };
    ui.Tap("tabRecruit/normal/buttonX1");
    WaitForReveal("transNormalEffect");
    // The overlay has faded in; the light gathers, and only its burst shows the hero.
    EXPECT_TRUE(ui.Shows("tabRecruit/overlayNormal"));
    EXPECT_FALSE(ui.Shows("transNormalEffect/giftAvatar"));
    // 0.45 - 0.15 = 0.30 s, which leaves a margin before the burst so that a slightly late frame
    // does not fail the next check.
    ui.Wait(ShowResultAt - 0.15);
    EXPECT_FALSE(ui.Shows("transNormalEffect/giftAvatar"));
    // Does two jobs: it proves that the dialog holds, and its half second carries the clip past
    // ShowResultAt. That is why the same avatar check gives the opposite answer on the next line.
    EXPECT_TRUE(RefusesToClose());
    EXPECT_TRUE(ui.Shows("transNormalEffect/giftAvatar"));
    // At this point either the effect is still playing or the overlay is on its way out, depending
    // on the frame, so one of the two is enough.
    EXPECT_TRUE(ui.Shows("transNormalEffect/RecruitAnimEffect") || ui.Shows("tabRecruit/overlayNormal"));

    // 0.9 + 0.25 = 1.15 s is the whole effect and its fade. Counted from here it ends well after
    // the reveal does.
    ui.Wait(EffectSeconds + FadeSeconds);
    EXPECT_FALSE(ui.Shows("tabRecruit/overlayNormal") || ui.Shows("transNormalEffect/RecruitAnimEffect"));

    // The portrait of the new hero opens the hero in full, and closing that comes back here.
    ui.Tap("transNormalEffect/giftAvatar");
    ui.WaitFor("HeroDetailUI/detailContentHero");
    EXPECT_TRUE(ui.ShowsText(HeroInfo::Get(newcomer()).Name));
    ui.Shot("heroes/recruit/newcomer");
    ui.PressBack();
    ui.WaitUntilGone("HeroDetailUI");
    TapToLeave("RecruitHeroUI");
}

// A running reveal blocks closing, so a tab switch that left it half done could lock the player
// in. The test cuts one short and then closes the dialog.
TEST_F(RecruitJourney, LeavingTheTabEndsTheRevealAndTheDialogClosesAgain)
{
    EnterHome();
    OpenRecruit();
    ui.Tap("tabRecruit/special/buttonX1");
    WaitForReveal("transSpecialEffect");
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(SpecialOne, 0));
    // Away and back with no wait between, so that the reveal is ended by the switch and not by its
    // own clock.
    ui.Tap("RecruitHeroUI/toggleSummon");
    ui.Tap("RecruitHeroUI/toggleRecruit");
    ui.Step();
    EXPECT_FALSE(ui.Shows("tabRecruit/overlaySpecial") || ui.Shows("transSpecialEffect/RecruitAnimEffect"));
    TapToLeave("RecruitHeroUI");

    // The kept dialog opens again on its first tab, with the counts of now.
    SetItems(3, 0);
    ui.Tap("HomeUI/buttonRecruit");
    ui.WaitFor("RecruitHeroUI/textTitle");
    // The count was changed while the dialog was closed, so the label is right only if opening the
    // dialog reads the inventory again.
    EXPECT_EQ(ui.Read("tabRecruit/normal/x1Free"), "Free (3 left)");
    EXPECT_FALSE(ui.Shows("tabRecruit/overlaySpecial"));
}

// Draws ten twice, on either side of the limit: nine tickets fall back to cash, ten tickets pay in
// full.
TEST_F(RecruitJourney, TenDrawsShowInTheMultiPopUp)
{
    EnterHome();
    SetItems(1, 9);
    OpenRecruit();
    // Nine tickets pay for one draw only; a free ticket never pays for ten.
    EXPECT_EQ(ui.Read("tabRecruit/normal/x10Cash"), "270");
    EXPECT_FALSE(ui.Shows("tabRecruit/normal/x10InventoryHolder"));
    // Balance and roster size from before the draw, as the checks below look at differences: cash
    // less 270, heroes plus 3.
    const int64_t cash = Client().GameModel().Cash();
    const size_t heroes = Client().UserHeroes().Heroes().Count();
    ui.Tap("tabRecruit/normal/buttonX10");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(NormalTen, NormalTenPrice));
    EXPECT_EQ(Client().GameModel().Cash(), cash - NormalTenPrice);
    EXPECT_FALSE(ui.Shows("tabRecruit/overlayNormal")) << "ten draws have no reveal of their own";
    // Gives the pop-up time to lay out its cells before they are counted. Gold and food share one
    // kind of cell, 3 + 2 = 5, and the items have their own, 2. The three heroes are checked
    // through the client's roster.
    ui.Wait(3);
    // Three heroes, three gold, two food and two items, one cell each.
    EXPECT_EQ(ui.FindAll("GiftCodeRewardsUI/GiftResourceCell").size(), 5u);
    EXPECT_EQ(ui.FindAll("GiftCodeRewardsUI/InventoryItemCell").size(), 2u);
    EXPECT_EQ(Client().UserHeroes().Heroes().Count(), heroes + 3);
    ui.Shot("heroes/recruit/ten");
    CollectRewards();

    // Exactly enough tickets: no confirmation appears, the command carries no cash and the count
    // drops to 0.
    SetItems(0, 10);
    ui.Tap("tabRecruit/normal/buttonX10");
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_THAT(LastSent(Command::RecruitHero, 2), ElementsAre(NormalTen, 0));
    EXPECT_EQ(Count(ItemId::NormalTicket), 0);
}

TEST_F(RecruitJourney, ADrawThatTheStageCannotShowGoesToTheCommonPopUp)
{
    // With every hero in service, a hero draw brings nothing at all.
    server.EditNewRoles([](sandbox::Role& role) {
        for (const HeroInfo& hero : HeroInfo::All())
            if (!role.Heroes.contains(hero.id))
                sandbox::JoinHero(role, hero.id);
    });
    // EditNewRoles works on roles as they are made, so the edit has to be in place before the
    // player enters.
    EnterHome();
    OpenRecruit();
    ui.Tap("tabRecruit/normal/buttonX1");
    ui.WaitFor("GiftCodeRewardsUI/emptyNote");
    // The next check is for something absent, so a reveal started by mistake gets a second to
    // become visible first.
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("tabRecruit/overlayNormal") || ui.Shows("transNormalEffect/RecruitAnimEffect"));
    CollectRewards();
    TapToLeave("RecruitHeroUI");
}

// Adds what the summon tab needs. Listed() works out the expected order from the tables, so that
// an index into it is also the number of a cell on the tab.
class SummonJourney : public RecruitJourney {
protected:
    /// A new role has every hero of its kingdom; these three have not come yet.
    void LeaveThreeToSummon()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            // Lives inside the lambda, so the count starts at three for each role that is edited.
            int left = 3;
            for (auto hero = role.Heroes.begin(); hero != role.Heroes.end() && left > 0;) {
                // The warlord and heroes holding a post stay, because the role refers to them
                // elsewhere and would be left pointing at a hero it does not have.
                const bool free = HeroInfo::Get(hero->first).Kingdom == role.Kingdom && hero->first != role.Warlord &&
                                  hero->second.Holds.Func == 0;
                // The counter drops only for a hero that is free, since && stops early. erase()
                // already returns the next entry, so the iterator is advanced by hand only when
                // nothing was removed. After the third removal left is 0 and the loop ends.
                hero = free && left-- > 0 ? role.Heroes.erase(hero) : std::next(hero);
            }
        });
    }

    /// The kingdom's heroes in the order listed.
    std::vector<const HeroInfo*> Listed()
    {
        std::vector<const HeroInfo*> heroes;
        for (const HeroInfo& hero : HeroInfo::All())
            if (hero.Kingdom == Client().KingdomInfo()->id)
                heroes.push_back(&hero);
        // Orders by the sum of the four values, highest first. The sort is stable, so equal sums
        // keep the order of the table: sums of 300, 280 and 300 come out as first, third, second.
        // Without that an index might not match its cell.
        std::ranges::stable_sort(heroes, std::greater{}, [](const HeroInfo* hero) {
            return hero->Intelligence + hero->Agility + hero->Strength + hero->Soldiers;
        });
        return heroes;
    }

    /// The listed index of the first hero not owned.
    int FirstMissing()
    {
        // Returns a place in Listed(), not a hero id, or -1 if all are owned. It asks the client
        // anew on each call, so after a summon it moves on to the next missing hero.
        const auto heroes = Listed();
        for (size_t i = 0; i < heroes.size(); ++i)
            if (!Client().HasHero(heroes[i]->id))
                return static_cast<int>(i);
        return -1;
    }

    // Takes an index into Listed(). The step after the tap lets the panel beside the list follow
    // the selection before it is read.
    void Select(int index)
    {
        ui.Tap(Format("tabSummon/SummonHeroSelectCell[{0}]", index));
        ui.Step();
    }
};

// Runs one summon from the reduced price to the owned mark, then reopens the dialog to see what
// was remembered and what changed.
TEST_F(SummonJourney, AFirstSummonCostsAFifthAndMarksTheHeroOwned)
{
    LeaveThreeToSummon();
    EnterHome();
    OpenRecruit();
    ui.Tap("RecruitHeroUI/toggleSummon");
    ui.WaitFor("tabSummon/heroName");
    EXPECT_EQ(ui.Read("RecruitHeroUI/textTitle"), TextData::getClientText(Text::SummonTitle));
    const auto heroes = Listed();
    ASSERT_GT(heroes.size(), 5u);
    EXPECT_EQ(ui.Read("tabSummon/heroName"), heroes[0]->Name) << "the strongest comes first, and is chosen";
    // The strongest hero may be one of the three taken away, so the expected mark is derived from
    // the roster and not fixed.
    EXPECT_EQ(ui.FindAll("tabSummon/SummonHeroSelectCell[0]/objOwned").size(),
              Client().HasHero(heroes[0]->id) ? 1u : 0u);

    const int index = FirstMissing();
    ASSERT_GE(index, 0);
    Select(index);
    const HeroInfo& hero = *heroes[static_cast<size_t>(index)];
    // A fifth, rounded up by adding 4 before dividing: a full price of 50 gives 54 / 5 = 10, and
    // 51 gives 55 / 5 = 11.
    const int full = DataHelper::CostSummonHero(hero);
    const int first = (full + 4) / 5;
    EXPECT_TRUE(ui.Shows("tabSummon/objPromotion"));
    // Tokens owned before the slash, price after it.
    EXPECT_EQ(ui.Read("tabSummon/cost"), Format("150/{0}", first));
    EXPECT_EQ(ui.Read("tabSummon/heroIntel"), std::to_string(hero.Intelligence));
    ui.Shot("heroes/recruit/summon");

    ui.Tap("tabSummon/objButtonSummon");
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    // The price goes along with the hero's id, so the command shows which price the client
    // reckoned with.
    EXPECT_THAT(LastSent(Command::SummonHero, 2), ElementsAre(hero.id, first));
    EXPECT_EQ(Count(ItemId::SummonTicket), 150 - first);
    CollectRewards();
    EXPECT_TRUE(Client().HasHero(hero.id));
    EXPECT_TRUE(ui.Shows("tabSummon/objOwned"));
    EXPECT_FALSE(ui.Shows("tabSummon/objButtonSummon"));
    EXPECT_TRUE(ui.Shows(Format("tabSummon/SummonHeroSelectCell[{0}]/objOwned", index)));
    EXPECT_FALSE(ui.Shows("tabSummon/objPromotion"));

    // The selection stays over a tab switch and a reopening; the price is full from now on.
    ui.Tap("RecruitHeroUI/toggleExplore");
    TapToLeave("RecruitHeroUI");
    OpenRecruit();
    ui.Tap("RecruitHeroUI/toggleSummon");
    ui.WaitFor("tabSummon/heroName");
    EXPECT_EQ(ui.Read("tabSummon/heroName"), hero.Name);
    // The hero just summoned is owned now, so this finds the second of the three. With a full
    // price of 50 for both, the label would go from 150/10 to 140/50.
    const int next = FirstMissing();
    Select(next);
    EXPECT_EQ(ui.Read("tabSummon/cost"),
              Format("{0}/{1}", 150 - first, DataHelper::CostSummonHero(*heroes[static_cast<size_t>(next)])));
}

// The client sends the summon without checking the tokens itself, and the refusal arrives as a
// message. Patrols differ: there the client stops a shortage of turns or gold before sending.
TEST_F(SummonJourney, ASummonShortOfTokensIsLeftToTheServer)
{
    LeaveThreeToSummon();
    EnterHome();
    Edit([](sandbox::Role& role) { role.Items[ItemId::SummonTicket] = 3; });
    OpenRecruit();
    ui.Tap("RecruitHeroUI/toggleSummon");
    const int index = FirstMissing();
    Select(index);
    ui.Tap("tabSummon/objButtonSummon");
    ui.WaitFor("MessageUI");
    // The command did go out with the chosen hero, and the next check shows that the refusal added
    // nobody to the roster.
    EXPECT_EQ(LastSent(Command::SummonHero, 1).at(0), Listed()[static_cast<size_t>(index)]->id);
    EXPECT_FALSE(Client().HasHero(Listed()[static_cast<size_t>(index)]->id));
    ui.Tap("MessageUI/buttonConfirm");
    ui.Tap("tabSummon/buttonHelp");
    EXPECT_EQ(ui.Read("MessageUI/textTitle"), TextData::getClientText(Text::SummonHelpTitle));
}

// Adds the steps of the explore tab. A patrol is held back by two stored values, the number made
// today and the time from which the next may leave, and SetPatrols writes both.
class PatrolJourney : public RecruitJourney {
protected:
    void OpenExplore()
    {
        OpenRecruit();
        ui.Tap("RecruitHeroUI/toggleExplore");
        ui.WaitFor("tabExplore/finishedCount");
    }

    // The time is in server seconds. Both values sit in the role's table of ints, hence the cast.
    void SetPatrols(int today, int64_t freeAt)
    {
        Edit([=](sandbox::Role& role) {
            role.Summons[SummonPack::PATROL_DAILY_COUNT] = today;
            role.Summons[SummonPack::PATROL_FREE_AT] = static_cast<int>(freeAt);
        });
    }

    void OpenPatrol() { TapToOpen("tabExplore/buttonPatrol", "PatrolAssignHeroUI"); }
};

// One patrol is made for real and its effects are checked; the remaining nine are written straight
// into the role.
TEST_F(PatrolJourney, APatrolCountsDownAndTheTenthEndsTheDay)
{
    EnterHome();
    OpenExplore();
    EXPECT_EQ(ui.Read("RecruitHeroUI/textTitle"), TextData::getClientText(Text::PatrolTitle));
    EXPECT_EQ(ui.Read("tabExplore/finishedCount"), "0/10");
    EXPECT_FALSE(ui.Shows("tabExplore/finishedAtHolder"));
    EXPECT_TRUE(ui.Shows("RecruitHeroUI/imageNotifyExplore"));
    ui.Shot("heroes/recruit/explore");

    OpenPatrol();
    EXPECT_EQ(ui.Read("PatrolAssignHeroUI/costTurn/costAmount"), "30");
    // The gold price comes from the title table at the player's level, while the turns are a fixed
    // 30.
    const int gold = WarlordTitleInfo::Get(Client().GameModel().Level()).NeedGoldWhenPatrol;
    EXPECT_EQ(ui.Read("PatrolAssignHeroUI/costGold/costAmount"), StringHelper::FormatNumberDecimal(gold));
    ui.Tap("PatrolAssignHeroUI/heroSelectList/HeroSelectCell[0]");
    ui.Shot("heroes/recruit/patrol");
    const int64_t turns = Client().RealTurns();
    ui.Tap("PatrolAssignHeroUI/buttonConfirm");
    ui.WaitUntilGone("PatrolAssignHeroUI");
    ui.WaitFor("GiftCodeRewardsUI/InventoryItemCell");
    // The test taps the first cell without knowing who is in it, so the hero is taken from the
    // command that was sent.
    const int heroId = LastSent(Command::Patrol, 1).at(0);
    EXPECT_GT(heroId, 0);
    EXPECT_EQ(Client().RealTurns(), turns - 30);
    EXPECT_GT(Client().GetHero(heroId)->Job().Id(), 0);
    CollectRewards();
    EXPECT_EQ(ui.Read("tabExplore/finishedCount"), "1/10");
    // The two readings are compared as text, which orders them rightly as long as they have the
    // same number of digits. The wait of 1.1 s makes sure that at least one second has ticked
    // over.
    const std::string countdown = ui.Read("tabExplore/finishedAt");
    ui.Wait(1.1);
    EXPECT_LT(ui.Read("tabExplore/finishedAt"), countdown);
    EXPECT_EQ(Node(ui.Find("RecruitHeroUI/imageNotifyExplore")).Property<bool>("waiting"), true);

    // A plain tap and not OpenPatrol(), which would wait for a dialog that must not appear here.
    ui.Tap("tabExplore/buttonPatrol");
    Dismiss(Text::PatrolResting);
    EXPECT_FALSE(ui.Shows("PatrolAssignHeroUI"));

    // The cooldown over and ten patrols made: the badge goes, and so does the last chance of the day.
    SetPatrols(10, Client().ServerNow() - 5);
    // The cooldown ended five seconds ago, so only the count of ten can be the reason for the
    // refusal that follows.
    ui.Step();
    EXPECT_EQ(ui.Read("tabExplore/finishedCount"), "10/10");
    EXPECT_FALSE(ui.Shows("RecruitHeroUI/imageNotifyExplore"));
    ui.Tap("tabExplore/buttonPatrol");
    Dismiss(Text::PatrolDailyLimit);
}

// Tries one shortage at a time, so that each message has a single cause, and then a patrol with
// nobody chosen.
TEST_F(PatrolJourney, ShortTurnsOrGoldSendNothingAndNoHeroIsLeftToTheServer)
{
    EnterHome();
    OpenExplore();
    // The countdown shows while the cooldown runs; a slow machine may pass seconds while the sync arrives.
    constexpr int Cooldown = 60;
    SetPatrols(2, Client().ServerNow() + Cooldown);
    EXPECT_TRUE(ui.Shows("tabExplore/finishedAt"));
    EXPECT_EQ(ui.Read("tabExplore/finishedCount"), "2/10");
    // Once it is over a patrol may leave.
    SetPatrols(2, Client().ServerNow() - 1);
    OpenPatrol();

    // One turn below the price of 30.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Turn] = 29; });
    ui.Tap("PatrolAssignHeroUI/heroSelectList/HeroSelectCell[0]");
    ui.Tap("PatrolAssignHeroUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    // Turns are filled up again so that gold alone is short. The dialog stayed open, so the hero
    // chosen above is used again.
    Edit([](sandbox::Role& role) {
        role.Stock[ResourceType::Turn] = 100;
        role.Stock[ResourceType::Gold] = 0;
    });
    ui.Tap("PatrolAssignHeroUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    // Checked after both attempts: the two messages came from the client, and no command left it.
    EXPECT_TRUE(server.Received(Command::Patrol).empty());

    // A fresh dialog has nobody chosen, and the empty choice goes out as hero 0.
    TapToLeave("PatrolAssignHeroUI");
    OpenPatrol();
    // Gold is still 0 here, yet the command goes out: with nobody chosen, the shortage does not
    // hold it back.
    ui.Tap("PatrolAssignHeroUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_THAT(LastSent(Command::Patrol, 1), ElementsAre(0));
    ui.Tap("MessageUI/buttonConfirm");
    EXPECT_TRUE(ui.Shows("PatrolAssignHeroUI")) << "a refused patrol keeps the dialog";
}

// Level 4 is the highest below the limit. The tab can still be opened, but it has a notice in
// place of the patrol button and no badge calls for it.
TEST_F(PatrolJourney, BelowLevelFiveTheTabOnlySaysWhen)
{
    server.EditNewRoles([](sandbox::Role& role) {
        role.Stock[ResourceType::Glory] = 0;
        role.Level = 4;
    });
    EnterHome();
    OpenRecruit();
    EXPECT_FALSE(ui.Shows("RecruitHeroUI/imageNotifyExplore"));
    ui.Tap("RecruitHeroUI/toggleExplore");
    ui.WaitFor("tabExplore/textNotify");
    EXPECT_FALSE(ui.Shows("tabExplore/buttonPatrol"));
}

// Built on SummonJourney for its helpers, so the patrol dialog is opened by its path here instead
// of through PatrolJourney.
class RecruitOnADisplay : public SummonJourney, public testing::WithParamInterface<Display> {};

TEST_P(RecruitOnADisplay, EveryTabHasRoomForItsWords)
{
    DisplayTour tour(*this, GetParam(), "heroes/recruit/{1}-{0}", 0);
    LeaveThreeToSummon();
    EnterHome();
    SetItems(0, 12);
    OpenRecruit();
    ui.Tap("tabRecruit/special/buttonX1");
    WaitForReveal("transSpecialEffect");
    // Stops the clip at the burst, so that the screenshot has the hero in it. WaitForRevealEnd
    // then clears the stage for the next one.
    ui.Wait(ShowResultAt);
    tour.Shot("reveal");
    WaitForRevealEnd("overlaySpecial");
    tour.Shot("recruit");

    ui.Tap("RecruitHeroUI/toggleSummon");
    Select(FirstMissing());
    tour.Shot("summon");

    ui.Tap("RecruitHeroUI/toggleExplore");
    ui.Wait(0.5);
    tour.Shot("explore");
    TapToOpen("tabExplore/buttonPatrol", "PatrolAssignHeroUI");
    ui.Tap("PatrolAssignHeroUI/heroSelectList/HeroSelectCell[1]");
    ui.Wait(0.5);
    tour.Shot("patrol");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecruitOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
