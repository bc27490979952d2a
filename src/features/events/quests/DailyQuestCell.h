#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GiftPack;
class QuestAction;
class QuestRewards;

/// One of the day's quests: its progress, its claim, or the mark that it is claimed.
class DailyQuestCell final : public Controller {
public:
    DailyQuestCell();

    /// Without a pack the row shows no reward.
    void Show(int index, const QuestAction& quest, const GiftPack* gift, bool finished);

    int Index = 0;
    int QuestId = 0;
    const Button ObjGetReward{this, "objGetReward"};

private:
    Label title{this, "title"};
    Label description{this, "description"};
    Node objDone{this, "objDone"};
    Node objNotFinished{this, "objNotFinished"};
    Node objGotReward{this, "objGotReward"};
    Node objGroupReward{this, "objGroupReward"};
    Child<QuestRewards> rewards;
};

} // namespace velmor
