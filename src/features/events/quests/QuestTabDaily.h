#pragma once

#include "features/events/quests/QuestTab.h"

#include <set>

namespace velmor {

class DailyQuestCell;

/// The day's ten quests, their two chests, and the time left of the server's day.
class QuestTabDaily final : public QuestTab {
public:
    void ShowReward1();
    void ShowReward2();

private:
    /// A chest of the day: the reward id sent, the turns it shows, and how many claimed quests open it.
    struct Chest {
        int rewardId;
        int turns;
        int needFinished;
        Image image;
        Node opened;
        Node canOpen;
    };

    void OnCreate() override;
    int LineId() const override;
    void CollectRows(const QuestLineModel& line) override;
    bool ShowExtras() override;
    void OnSecond() override;
    void GetReward(const DailyQuestCell& cell);
    void ShowBonusRewards(const Chest& chest);
    bool IsTaken(const Chest& chest) const;
    int FinishedCount() const { return static_cast<int>(finishedQuests.size()); }

    Label progress{this, "progress"};
    Slider progressBar{this, "progressBar"};
    Label refreshTimer{this, "refreshTimer"};
    Button buttonReward1{this, "buttonReward1", &QuestTabDaily::ShowReward1};
    Button buttonReward2{this, "buttonReward2", &QuestTabDaily::ShowReward2};
    Chest chest1{1, 30, 5, {this, "reward1"}, {this, "objReward1Open"}, {this, "objOpenChest1"}};
    Chest chest2{2, 50, 10, {this, "reward2"}, {this, "objReward2Open"}, {this, "objOpenChest2"}};
    std::set<int> finishedQuests;
};

} // namespace velmor
