/*
 * Plays two prize wheels through their windows against the sandbox server, and compares what is
 * sent, what is lit and what the cash becomes. The expected slots come from the sandbox's own
 * draw, run here on a copy of the role's seed, so a test must draw as often and over as many slots
 * as the server does. The lock overlay is the clock: it appears with the reply to a single spin
 * and goes when the result has played, so the border is read between those two moments.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/text/TextData.h"
#include "engine/widgets/Label.h"
#include "sandbox/world/JackpotWorld.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int Slots = sandbox::JackpotSlots;
// The last index is the prize slot on both wheels; SlotPath gives it a widget name of its own.
constexpr int Prize = Slots - 1;
constexpr int SpinSeconds = 3;

/// Where the server's next spin stops.
int NextSlot(uint32_t seed, int slots)
{
    // SpinSlot advances the seed that it is given. Here that is the by-value parameter, so the
    // caller's seed stays put and SeedFor can test the same one again.
    return sandbox::SpinSlot(seed, slots);
}

/// A seed whose next spin stops on that slot.
uint32_t SeedFor(int slot, int slots)
{
    uint32_t seed = 1;
    // Tries 1, 2, 3 and so on. The slot must lie within 0 to slots - 1, or the loop never ends,
    // and slots must be the number that the server draws from, since the same seed can stop
    // elsewhere on a wheel of another size.
    while (NextSlot(seed, slots) != slot)
        ++seed;
    return seed;
}

class WheelJourney : public Journey {
protected:
    void OpenJackpot() { TapToOpen("HomeOffers/objJackpot", "JackpotUI"); }
    void OpenMiniJackpot() { TapToOpen("HomeOffers/objEventMiniJackpot", "MiniJackpotUI"); }

    /// Every paid spin and draw asks first, under its own title.
    void ConfirmSpending(Text title, int cash)
    {
        ui.WaitFor("ConfirmCash2UI");
        // Letter case is ignored, so only the wording of the title counts.
        EXPECT_STRCASEEQ(ui.Read("ConfirmCash2UI/textTitle").c_str(), TextData::getClientText(title).c_str());
        EXPECT_EQ(ui.Read("ConfirmCash2UI/textCash"), std::to_string(cash));
        TapToLeave("ConfirmCash2UI", "buttonConfirm");
    }

    static std::string SlotPath(std::string_view window, int slot, int slots)
    {
        // With 12 slots, slot 3 is "slot3" and slot 11 is "objRewardBigCash".
        return Format("{0}/{1}", window, slot == slots - 1 ? std::string("objRewardBigCash") : Format("slot{0}", slot));
    }

    /// The slots whose border is lit.
    std::vector<int> Lit(std::string_view window, int slots)
    {
        // Filled in rising order. Empty means that no border is lit, which holds before a spin and
        // after its result. A slot beyond the given count is not looked at.
        std::vector<int> lit;
        for (int slot = 0; slot < slots; ++slot)
            if (ui.Shows(SlotPath(window, slot, slots) + "/border"))
                lit.push_back(slot);
        return lit;
    }

    /// From the reply of a single spin to the end of its result.
    void WaitForReply(std::string_view window)
    {
        ui.WaitUntil([&] { return ui.Shows(Format("{0}/objLockOverlay", window)); }, "the reply");
    }

    // Call it only after WaitForReply: before the reply the overlay is not up yet, and waiting for
    // it to go would succeed at once.
    void WaitForResult(std::string_view window) { ui.WaitUntilGone(Format("{0}/objLockOverlay", window), 8); }

    // Read from the client's model, so the tests check the balance that the client believes in,
    // not the server's stock.
    int64_t Cash() { return Client().GetResourceAvailable(ResourceType::Cash); }
};

TEST_F(WheelJourney, SpinsFreeThenForCashThenTenTimes)
{
    EnterHome();
    OpenJackpot();
    EXPECT_EQ(server.Received(Command::FetchJackpot).size(), 1u) << "the home fetches the wheel";
    EXPECT_EQ(Client().Activity().Jackpot().Rewards().Count(), Slots);
    EXPECT_TRUE(ui.Shows("JackpotUI/objFreeTickets"));
    EXPECT_FALSE(ui.Shows("JackpotUI/luckyx1Price"));
    EXPECT_EQ(ui.Read("JackpotUI/luckyx10Price"), "180");
    EXPECT_EQ(ui.Read("JackpotUI/refreshCash"), "10");
    EXPECT_TRUE(ui.Shows("JackpotUI/buttonHeroReward")) << "the wheel has a hero";
    ui.Shot("shop/jackpot/jackpot");

    // Free: no question, cash 0.
    const int64_t cash = Cash();
    // The expectation starts from seed 1, so this must be the role's first spin.
    const int first = NextSlot(1, Slots);
    ui.Tap("JackpotUI/buttonLuckyx1");
    // Gives a question the time to appear, so that its absence means something.
    ui.Step(2);
    EXPECT_FALSE(ui.Shows("ConfirmCash2UI"));
    WaitForReply("JackpotUI");
    EXPECT_THAT(LastSent(Command::BuyJackpot, 2), ElementsAre(9, 0));
    ui.Wait(1);
    EXPECT_EQ(Lit("JackpotUI", Slots).size(), 1u) << "one border runs round";
    ui.Shot("shop/jackpot/mid-spin");
    EXPECT_TRUE(ui.Shows("JackpotUI/objLockOverlay")) << "the buttons are still while it plays";
    // With the second waited above this makes 1 + 2.3 = 3.3 seconds since the reply: the wheel has
    // stopped, but the result is not over and the border is still lit.
    ui.Wait(SpinSeconds - 0.7);
    EXPECT_THAT(Lit("JackpotUI", Slots), ElementsAre(first)) << "stops on the slot that the server named";
    WaitForResult("JackpotUI");
    EXPECT_TRUE(Lit("JackpotUI", Slots).empty());
    EXPECT_FALSE(ui.Shows("JackpotUI/tetflowerEffect")) << "no flower outside its event";
    EXPECT_FALSE(ui.Shows("JackpotUI/objFreeTickets"));
    EXPECT_EQ(ui.Read("JackpotUI/luckyx1Price"), "20");
    // Holds only while the first slot pays no cash.
    EXPECT_EQ(Cash(), cash);

    // For cash: asked, paid once. From the last won slot, two turns and the way to the next.
    uint32_t seed = 1;
    // Repeats the free spin and drops its slot. The seed then stands where the server's does, and
    // the next draw is the paid spin.
    sandbox::SpinSlot(seed, Slots);
    const int second = sandbox::SpinSlot(seed, Slots);
    // Landing on the prize would add cash and spoil the sum of cash - 20 below, so the test stops
    // here instead of failing there.
    ASSERT_NE(second, Prize) << "the prize would pay the spin back";
    const std::string wheel = ui.Read("JackpotUI/textTitle");
    ui.Tap("JackpotUI/buttonLuckyx1");
    ui.WaitFor("ConfirmCash2UI");
    EXPECT_STRCASEEQ(ui.Read("ConfirmCash2UI/textTitle").c_str(), wheel.c_str()) << "the question names the wheel";
    ConfirmSpending(Text::JackpotSpinTitle, 20);
    WaitForReply("JackpotUI");
    EXPECT_THAT(LastSent(Command::BuyJackpot, 2), ElementsAre(9, 20));
    ui.Wait(SpinSeconds + 0.3);
    EXPECT_THAT(Lit("JackpotUI", Slots), ElementsAre(second)) << "from slot " << first;
    WaitForResult("JackpotUI");
    EXPECT_EQ(server.Received(Command::BuyJackpot).size(), 2u);
    // The balance was taken before the free spin, so this covers both spins: 0 and then 20.
    EXPECT_EQ(Cash(), cash - 20);

    // Ten: the pop-up, and no spin on the wheel.
    ui.Tap("JackpotUI/buttonLuckyx10");
    ConfirmSpending(Text::JackpotSpinTitle, 180);
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_THAT(LastSent(Command::BuyJackpot, 2), ElementsAre(10, 180));
    EXPECT_TRUE(Lit("JackpotUI", Slots).empty());
    EXPECT_FALSE(ui.Shows("JackpotUI/objLockOverlay"));
    ui.Wait(2);
    ui.Shot("shop/jackpot/ten");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // Free, paid and ten make three requests: the ten spins go out as one.
    EXPECT_EQ(server.Received(Command::BuyJackpot).size(), 3u);
}

TEST_F(WheelJourney, NewRewardsAndTheBigPrize)
{
    EnterHome();
    OpenJackpot();
    TapToOpen("JackpotUI/buttonHeroReward", "HeroDetailUI");
    EXPECT_FALSE(ui.Shows("HeroDetailUI/objRetire")) << "a prize is only looked at";
    TapToLeave("HeroDetailUI");
    // Noted before the refresh, which replaces the rewards in the model.
    const int firstGift = Client().Activity().Jackpot().Rewards()[0]->Id();
    ui.Tap("JackpotUI/buttonRefresh");
    ConfirmSpending(Text::JackpotRefreshTitle, 10);
    ui.WaitUntil([&] { return Client().Activity().Jackpot().Rewards()[0]->Id() != firstGift; }, "new rewards");
    EXPECT_THAT(LastSent(Command::RefreshJackpot, 1), ElementsAre(10));

    // Set after the refresh and just before the spin, so that the next draw is the one that stops
    // on the prize.
    Edit([](sandbox::Role& role) { role.Jackpot.Seed = SeedFor(Prize, Slots); });
    // Taken after the refresh was paid. The spin itself uses the free ticket, so no question comes
    // and the balance must grow by the whole prize.
    const int64_t cash = Cash();
    const int prize = Client().BigJackpotCash();
    EXPECT_EQ(prize, sandbox::StartingJackpotPrize);
    EXPECT_EQ(ui.Read("JackpotUI/numberRun"), "1 2 , 8 0 0") << "grouped as the prices are";
    ui.Tap("JackpotUI/buttonLuckyx1");
    WaitForReply("JackpotUI");
    ui.Wait(SpinSeconds + 0.3);
    EXPECT_THAT(Lit("JackpotUI", Slots), ElementsAre(Prize)) << "the server's 1000 is the last slot";
    ui.Wait(1.5);
    ui.Shot("shop/jackpot/prize-flying");
    WaitForResult("JackpotUI");
    EXPECT_EQ(Cash(), cash + prize);
}

TEST_F(WheelJourney, TooLittleCashSendsNoSpinAndLeavesTheWheelFree)
{
    EnterHome();
    // Without a free ticket the spin costs 20, and 5 does not cover it. A ticket left over would
    // let the spin go out for free.
    Edit([](sandbox::Role& role) {
        role.Jackpot.FreeTickets = 0;
        role.Stock[ResourceType::Cash] = 5;
    });
    OpenJackpot();
    ui.Tap("JackpotUI/buttonLuckyx1");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(server.Received(Command::BuyJackpot).empty());
    EXPECT_FALSE(ui.Shows("JackpotUI/objLockOverlay"));
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 500; });
    ui.Tap("JackpotUI/buttonLuckyx1");
    TapToLeave("ConfirmCash2UI", "buttonCancel");
    EXPECT_TRUE(server.Received(Command::BuyJackpot).empty()) << "declined: nothing sent";
    EXPECT_FALSE(ui.Shows("JackpotUI/objLockOverlay"));
    // Placed right before the tap, so that the one refused request is the spin.
    server.RefuseNext(1, "The wheel is closed.");
    ui.Tap("JackpotUI/buttonLuckyx1");
    ConfirmSpending(Text::JackpotSpinTitle, 20);
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("JackpotUI/objLockOverlay")) << "a refused spin unlocks the wheel";
    EXPECT_TRUE(Lit("JackpotUI", Slots).empty());
}

constexpr int MiniSlots = sandbox::MiniJackpotSlots;

TEST_F(WheelJourney, TheLuckySpinClosedMidSpinSpinsAgain)
{
    EnterHome();
    OpenMiniJackpot();
    EXPECT_EQ(ui.Read("MiniJackpotUI/currentTickets"), "Tickets: 12/12");
    EXPECT_EQ(ui.Read("MiniJackpotUI/spinNumber"), "Spin 1");
    EXPECT_EQ(ui.Read("MiniJackpotUI/jackpotCash"), "5,000");
    EXPECT_EQ(ui.Read("MiniJackpotUI/totalCash"), "1,200");
    EXPECT_EQ(ui.Read("MiniJackpotUI/timer").substr(0, 3), "3d ") << "days from one day on";
    ui.Shot("shop/jackpot/mini");

    ui.Tap("MiniJackpotUI/buttonSpinx1");
    WaitForReply("MiniJackpotUI");
    EXPECT_THAT(LastSent(Command::SpinMiniJackpot, 1), ElementsAre(1));
    ui.Wait(1);
    ui.Shot("shop/jackpot/mini-mid-spin");
    // Leaves one second into a three-second spin. The server has already counted it, so the ticket
    // is spent although the result was never shown.
    TapToLeave("MiniJackpotUI");

    OpenMiniJackpot();
    EXPECT_FALSE(ui.Shows("MiniJackpotUI/objLockOverlay"));
    EXPECT_TRUE(Lit("MiniJackpotUI", MiniSlots).empty());
    EXPECT_EQ(ui.Read("MiniJackpotUI/currentTickets"), "Tickets: 11/12");
    ui.Tap("MiniJackpotUI/buttonSpinx1");
    WaitForReply("MiniJackpotUI");
    EXPECT_EQ(server.Received(Command::SpinMiniJackpot).size(), 2u) << "the spin works again";
    WaitForResult("MiniJackpotUI");
    // The number names the coming spin: 1 at the start, 3 after two spins, the interrupted one
    // included.
    EXPECT_EQ(ui.Read("MiniJackpotUI/spinNumber"), "Spin 3");
    EXPECT_EQ(ui.Read("MiniJackpotUI/currentTickets"), "Tickets: 10/12");
    uint32_t seed = 1;
    // A braced list is evaluated from left to right, so the two draws follow the server's order.
    // The slot of the interrupted spin must be ticked too.
    for (const int won : {sandbox::SpinSlot(seed, MiniSlots), sandbox::SpinSlot(seed, MiniSlots)})
        EXPECT_TRUE(ui.Shows(SlotPath("MiniJackpotUI", won, MiniSlots) + "/tick")) << "slot " << won;

    ui.Shot("shop/jackpot/mini-won");
    ui.Tap("MiniJackpotUI/buttonSpinx10");
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_THAT(LastSent(Command::SpinMiniJackpot, 1), ElementsAre(10));
    EXPECT_TRUE(Lit("MiniJackpotUI", MiniSlots).empty());
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // 12 tickets less two single spins and one of ten leave 0.
    EXPECT_EQ(ui.Read("MiniJackpotUI/currentTickets"), "Tickets: 0/12");
    EXPECT_EQ(Label(ui.Find("MiniJackpotUI/currentTickets")).GetText(), "Tickets: 0/12") << "none left, none green";

    // The server judges the tickets: its refusal leaves the wheel free.
    ui.Tap("MiniJackpotUI/buttonSpinx1");
    ui.WaitFor("MessageUI");
    // Two single spins, the ten and this one. Unlike the cash wheel, which stops a spin that
    // cannot be paid, this one sends the request even at 0 tickets.
    EXPECT_EQ(server.Received(Command::SpinMiniJackpot).size(), 4u);
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("MiniJackpotUI/objLockOverlay"));
    EXPECT_TRUE(Lit("MiniJackpotUI", MiniSlots).empty());
}

TEST_F(WheelJourney, ASlotOffTheWheelShowsItsRewardWithoutASpin)
{
    // Two slots without a reward, and a thirteenth slot that the window lacks.
    server.EditNewRoles([](sandbox::Role& role) {
        // Indexes 9 and 10 are emptied and the new row gets index 12, equal to MiniSlots. The
        // prize keeps index 11. The edit comes before EnterHome because it applies to new roles.
        auto& rows = role.MiniJackpot.Slots;
        rows[9] = rows[10] = {};
        rows.push_back({RewardKind::Item, ItemId::HoaCuong, 7});
        // The server now draws from 13 rows, so the seed is sought over MiniSlots + 1.
        role.MiniJackpot.Seed = SeedFor(MiniSlots, MiniSlots + 1);
    });
    EnterHome();
    OpenMiniJackpot();
    // A filled neighbour shows its cell, so the missing cells below are not just a wrong path.
    EXPECT_TRUE(ui.Shows("MiniJackpotUI/slot8/gemCell"));
    for (const char* empty : {"slot9", "slot10"})
        for (const char* cell : {"resourceCell", "itemCell", "gemCell", "equipCell", "heroCell"})
            EXPECT_FALSE(ui.Shows(Format("MiniJackpotUI/{0}/{1}", empty, cell))) << empty << " " << cell;

    ui.Tap("MiniJackpotUI/buttonSpinx1");
    // The reward pop-up is awaited directly: without a spin the overlay does not come up, and
    // WaitForReply would wait in vain.
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_TRUE(Lit("MiniJackpotUI", MiniSlots).empty()) << "no spin to a slot that the server did not name";
    EXPECT_FALSE(ui.Shows("MiniJackpotUI/objLockOverlay"));
    ui.Shot("shop/jackpot/off-the-wheel");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");

    // The server's 1000 is the prize slot, and it pays the prize.
    Edit([](sandbox::Role& role) { role.MiniJackpot.Seed = SeedFor(MiniSlots - 1, MiniSlots + 1); });
    // Taken after the first win, so that only the prize is measured. A ticket pays for the spin,
    // hence nothing is subtracted.
    const int64_t cash = Cash();
    ui.Tap("MiniJackpotUI/buttonSpinx1");
    WaitForReply("MiniJackpotUI");
    EXPECT_EQ(server.Received(Command::SpinMiniJackpot).size(), 2u);
    ui.Wait(SpinSeconds + 0.3);
    EXPECT_THAT(Lit("MiniJackpotUI", MiniSlots), ElementsAre(MiniSlots - 1));
    WaitForResult("MiniJackpotUI");
    EXPECT_TRUE(ui.Shows("MiniJackpotUI/objRewardBigCash/tick"));
    EXPECT_EQ(Cash(), cash + 5'000);
}

// Adds only the display as a parameter. The TEST_F cases stay bound to WheelJourney and do not run
// again for each display.
class WheelsOnADisplay : public WheelJourney, public testing::WithParamInterface<Display> {};

TEST_P(WheelsOnADisplay, BothWheelsHaveRoomStillAndSpinning)
{
    DisplayTour tour(*this, GetParam(), "shop/jackpot/{0}-{1}", 0);
    EnterHome();
    OpenJackpot();
    tour.Shot("jackpot");
    ui.Tap("JackpotUI/buttonLuckyx1");
    WaitForReply("JackpotUI");
    ui.Wait(1);
    tour.Shot("jackpot-spinning");
    // Closes the wheel while it still turns; the home must then let the other one open.
    TapToLeave("JackpotUI");

    OpenMiniJackpot();
    tour.Shot("mini");
    ui.Tap("MiniJackpotUI/buttonSpinx1");
    WaitForReply("MiniJackpotUI");
    ui.Wait(1);
    tour.Shot("mini-spinning");
}

// Runs the TEST_P above once per display, with DisplayName naming the cases.
INSTANTIATE_TEST_SUITE_P(Shapes, WheelsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
