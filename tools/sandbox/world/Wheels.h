#pragma once

#include <cstdint>
#include <vector>

namespace velmor::sandbox {

/// The big lucky wheel. Its slots are drawn at the first fetch, and anew when paid for.
struct JackpotWheel {
    int FreeTickets = 0;
    int64_t NextRefreshAt = 0;
    /// The cash of the last slot, which every spin for cash raises.
    int Prize = 0;
    /// Reward rows by slot; empty until fetched.
    std::vector<std::vector<int>> Slots;
    /// The sets of slots drawn so far: a new set's gift ids follow from it.
    int Draws = 0;
    /// The next spin's slot follows from it; a test sets it to reach a slot.
    uint32_t Seed = 1;
};

/// The promotion's lucky wheel, spun with the tickets that its purchases earn.
struct MiniJackpotWheel {
    int Tickets = 0;
    int UsedTickets = 0;
    int PurchasedCash = 0;
    int64_t EndsAt = 0;
    bool Hidden = false;
    int Prize = 0;
    int Spins = 0;
    /// 1 for each slot already won.
    std::vector<int> Won;
    std::vector<std::vector<int>> Slots;
    uint32_t Seed = 1;
};

} // namespace velmor::sandbox
