/*
 * Runs two prize wheels: the jackpot, paid in cash or free tickets, and a timed one that takes
 * only its own tickets. A jackpot must be fetched before it can be spun or refreshed, since
 * fetching draws its slots. Both spins gather their rewards first, grant them together, and reply
 * with the last spin's slot and everything won.
 */
#include "data/ids/ResourceType.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/JackpotWorld.h"
#include "sandbox/world/Treasury.h"

namespace velmor::sandbox {

namespace {

enum SpinType { OneSpin = 9, TenSpins = 10 };

/// The wheel is drawn when it is first looked at.
void FetchJackpot(Call& call)
{
    if (call.Role.Jackpot.Slots.empty())
        DrawJackpotSlots(call.Role);
}

/// Free while free tickets last, one spin at a time; otherwise at the set price. Cash paid raises the prize, and the
/// prize slot takes it all.
void BuyJackpot(Call& call)
{
    const int type = call.Int(0), cash = call.Int(1);
    Role& role = call.Role;
    JackpotWheel& wheel = role.Jackpot;
    Require(!wheel.Slots.empty(), "Open the jackpot first.");
    Require(type == OneSpin || type == TenSpins, "Spin once or ten times.");
    // Free tickets cover single spins only; ten spins cost their full price even while tickets
    // remain.
    const bool free = type == OneSpin && wheel.FreeTickets > 0;
    const int price = free ? 0 : Prices().at(type == OneSpin ? PriceId::JackpotSpin : PriceId::JackpotSpinTen);
    // A free spin has a price of 0, so the request must then send 0.
    Require(cash == price, "The price has changed.");
    Pay(role, ResourceType::Cash, cash);
    if (free)
        --wheel.FreeTickets;
    wheel.Prize += cash;

    Rewards won;
    int index = 0;
    for (int spin = 0; spin < (type == OneSpin ? 1 : 10); ++spin) {
        const int slot = SpinSlot(wheel.Seed, JackpotSlots);
        // Must come before the reset below, or the reward would be worked out with the prize
        // already back at its start.
        won.push_back(JackpotReward(role, slot));
        const bool prize = slot == JackpotSlots - 1;
        if (prize)
            wheel.Prize = StartingJackpotPrize;
        // The last slot is the prize and is reported as PrizeIndex. After ten spins only the tenth
        // is shown, though all ten pay out.
        index = prize ? PrizeIndex : slot;
    }
    GrantWheelRewards(role, won);
    call.Reply.addInt(0, index).addObject(1, WheelPackOf(won));
}

void RefreshJackpot(Call& call)
{
    const int cash = call.Int(0);
    Require(!call.Role.Jackpot.Slots.empty(), "Open the jackpot first.");
    Require(cash == Prices().at(PriceId::JackpotRefresh), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    DrawJackpotSlots(call.Role);
    // A paid refresh sets the next one to the end of the current day.
    call.Role.Jackpot.NextRefreshAt = Calendar::EndOf(Calendar::Day, call.Now);
}

/// Each spin takes a ticket of the promotion and marks its slot won.
void SpinMiniJackpot(Call& call)
{
    const int tickets = call.Int(0);
    Role& role = call.Role;
    MiniJackpotWheel& wheel = role.MiniJackpot;
    Require(tickets == 1 || tickets == 10, "Spin with one ticket or ten.");
    Require(!wheel.Hidden && wheel.EndsAt > call.Now, "The lucky spin is over.");
    // Used tickets are counted up rather than taken off: 12 tickets with 3 used leave 9, so ten
    // spins are refused.
    Require(wheel.Tickets - wheel.UsedTickets >= tickets, "Not enough tickets.", Status::CannotPay);
    wheel.UsedTickets += tickets;
    wheel.Spins += tickets;

    Rewards won;
    int index = 0;
    for (int spin = 0; spin < tickets; ++spin) {
        const int slot = SpinSlot(wheel.Seed, MiniJackpotSlotCount(role));
        // A slot may give nothing; it is still marked won below.
        if (std::vector<int> reward = MiniJackpotReward(role, slot); !reward.empty())
            won.push_back(std::move(reward));
        // The list grows only as far as needed: landing on slot 6 with 4 entries makes it 7 long,
        // with 4 and 5 filled with 0.
        if (static_cast<size_t>(slot) >= wheel.Won.size())
            wheel.Won.resize(static_cast<size_t>(slot) + 1);
        wheel.Won[static_cast<size_t>(slot)] = 1;
        index = slot == MiniJackpotSlots - 1 ? PrizeIndex : slot;
    }
    GrantWheelRewards(role, won);
    call.Reply.addInt(0, index).addObject(1, WheelPackOf(won));
}

} // namespace

HandlerTable JackpotHandlers()
{
    return {{Command::FetchJackpot, FetchJackpot},
            {Command::BuyJackpot, BuyJackpot},
            {Command::RefreshJackpot, RefreshJackpot},
            {Command::SpinMiniJackpot, SpinMiniJackpot}};
}

} // namespace velmor::sandbox
