#pragma once

#include "framework/net/codec/FBEncode.h"

#include <cstdint>
#include <map>
#include <vector>

namespace velmor::sandbox {

struct Role;

/// The payment milestones, the seal-enhancing week and the flower festival of one role.
struct SeasonalEvents {
    /// Diamonds bought since the milestones began, and each milestone's status by id - 1: 0 not reached, 1 to
    /// claim, 2 claimed.
    int TotalCash = 0;
    int64_t MilestonesStartedAt = 0;
    std::vector<int> MilestoneStatus;

    bool SealWeekHidden = false;
    int64_t SealWeekEndsAt = 0;
    /// By group: the active quest, or 0 once claimed.
    std::map<int, int> SealQuests;
    std::map<int, int> SealPacksBought;
    bool FreePackTaken = false;

    int64_t FlowerStartAt = 0;
    int64_t FlowerEndsAt = 0;
    /// By action id.
    std::vector<int> FlowerPerAction;
    std::vector<int> FlowerGiftsOpened;

    /// The first top-up's gift: earned by a verified purchase, then taken.
    bool FirstTopUpBought = false;
    bool FirstTopUpTaken = false;

    /// The records of the daily and progress events, by their key in the activity element.
    std::map<int, std::vector<int>> DailyRecords;

    /// The records of the milestone events that run, by event id, laid out as the client reads them.
    std::map<int, std::vector<int>> Records;
};

/// Milestones in each status, a seal week with quests to claim and its free pack waiting, and a festival with
/// flowers for one big gift and petals for the first gifts of the time line.
void SetUpSeasonalEvents(Role& role, int64_t now);

/// Keys 34, 35, 47 and 50 of the activity element.
void AddSeasonalEvents(FBEncode& activity, const Role& role);
/// The flower festival's record in the events map.
std::vector<int> FlowerRecord(const Role& role);
/// The record that the role has of an event that runs; null for one that is over.
const std::vector<int>* RunningEventRecord(const Role& role, int eventId);
/// Takes what a running event offers now: the event-reward id of what it gives, or 0 when there is nothing.
int ClaimEventReward(Role& role, int eventId, int64_t now);

/// A verified top-up raises the milestones' total and marks the milestones it reaches.
void CountTopUp(Role& role, int cash);

} // namespace velmor::sandbox
