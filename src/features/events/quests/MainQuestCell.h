/*
 * Declares the row shared by main and chapter quests, with one public entry for each.
 */
#pragma once

#include "engine/Widgets.h"

#include <span>
#include <string>
#include <vector>

namespace velmor {

class QuestAction;
class QuestRewards;

/// A main or chapter quest: its texts, whether it is done, and its rewards.
class MainQuestCell final : public Controller {
public:
    MainQuestCell();

    void Show(int index, const QuestAction& quest);
    void ShowNewBie(int index, const QuestAction& quest);

    int Index = 0;
    // Set by the public entries, not by the private `Show`, which never receives the id.
    int QuestId = 0;
    const Button ObjGetReward{this, "objGetReward"};

private:
    // The string views are used during the call only, to set the labels.
    void Show(int index, std::string_view name, std::string_view des, int type, bool finished,
              std::span<const std::vector<int>> reward);

    Label title{this, "title"};
    Label description{this, "description"};
    Image questType{this, "questType"};
    Node objDone{this, "objDone"};
    Node objNotFinished{this, "objNotFinished"};
    Node objNewbieGuide{this, "objNewbieGuide"};
    Child<QuestRewards> rewards;
};

} // namespace velmor
