/*
 * Declares the registration tab's controller, its widgets and the values it remembers. The widgets
 * are bound by name in the member initialisers, and the two buttons call Register and SetupForces
 * directly. The remembered ids, versions and counts let the refresh methods tell whether what is
 * on screen still matches the models.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/arena/ArenaTab.h"

#include <vector>

namespace velmor {

class ArenaTopCell;
class ArenaTopElement;

/// Registration for the season, how to play, what it pays, and the two leaderboards, each on a sub-tab.
class ArenaTabRegister final : public ArenaTab {
public:
    // The values serve as indexes into subTabs, from Register at 0 to Leaderboard at 3, so the
    // order here and the order of the slots must change together.
    enum class SubTab { Register, Instruction, Reward, Leaderboard };

    void ShowTab(SubTab tab);
    void OnRefreshUI(UIController& controller) override;
    void Clean() override;

    void Register();
    void SetupForces();

private:
    struct SubTabSlot {
        Toggle Selector;
        Node Group;
    };

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnTabChanged(SubTab tab);
    void RefreshStatus();
    void RefreshNumRegistered();
    void RefreshForces() const;
    void RefreshLeaderboard();
    void RefreshPlayerRank();
    // Does no range check: a new SubTab value needs its own slot, and a larger array, before it is
    // passed here.
    const SubTabSlot& Slot(SubTab tab) const { return subTabs[static_cast<size_t>(tab)]; }

    std::array<SubTabSlot, 4> subTabs{SubTabSlot{{this, "toggleRegister"}, {this, "tabRegister"}},
                                      SubTabSlot{{this, "toggleInstruction"}, {this, "tabInstruction"}},
                                      SubTabSlot{{this, "toggleReward"}, {this, "tabReward"}},
                                      SubTabSlot{{this, "toggleLeaderboard"}, {this, "tabLeaderboard"}}};
    Label registerStatus{this, "registerStatus"};
    Button btnRegister{this, "btnRegister", &ArenaTabRegister::Register};
    Button btnForces{this, "btnForces", &ArenaTabRegister::SetupForces};
    Label numOfRegister{this, "numOfRegister"};
    Node objNotifyForce{this, "objNotifyForce"};
    TableView m_tableView1{this, "table1"};
    TableView m_tableView2{this, "table2"};
    Child<ArenaTopCell> playerLightRank{this, "playerLightRank"};
    Child<ArenaTopCell> playerMiddleRank{this, "playerMiddleRank"};

    // Empty until a sub-tab has been shown and again after Clean; OnRefreshUI does nothing while
    // it is empty.
    std::optional<SubTab> activeGroup;
    // The table callbacks refer to these two vectors for as long as they are set, so the members
    // may be refilled but not moved elsewhere.
    std::vector<Ref<ArenaTopElement>> listWarriors1;
    std::vector<Ref<ArenaTopElement>> listWarriors2;
    bool hasLists = false;
    int arenaSessionId = 0;
    int arenaSessionVersion = -1;
    int arenaDataVersion = -1;
    // No count of players is negative, so the first comparison always finds a difference.
    int numRegistered = -1;
    bool timeupForRegister = false;
};

} // namespace velmor
