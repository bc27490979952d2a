#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "framework/ui/TabSlots.h"
#include "framework/ui/UIGroup.h"

#include <optional>
#include <vector>

namespace velmor {

class EventRewardRow;

/// One of the events window's lists: the running events of a group on the left, the selected event's tab on the
/// right. The list is built from the table at its first showing and kept until the window is cleaned up, so an
/// event that starts meanwhile is listed from the next opening.
class RewardTabEvents final : public UIGroup {
public:
    /// Builds the list and chooses that event, or the first for an id below 0 or one that is not listed.
    void SetShowEventId(int eventId);
    void RefreshEvent();
    void ReloadEvents(bool forceReload);
    void RefreshShowEvent();
    void RefreshNotify(int eventId);
    void GetReward();
    void CleanUp();
    /// Every frame while the list is shown.
    void OnRefreshUI();
    bool IsNotifyGetReward(int eventIdx) const;

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void FillRow(int row);
    void SelectEventCell(EventRewardRow& cell);
    void ShowSelectedEventCell(int idx) const;
    void PrepareList();
    /// Made at its first showing, so that the window opens with the one tab it shows.
    Weak<EventTab> TabOf(int eventId);
    int SelectedEvent() const;

    const int eventGroupType = Property<int>("eventGroupType");
    TableView m_tableViewEvent{this, "m_tableViewEvent"};
    TabSlots<EventTab> tabs{this, "tabs"};
    Node emptyNote{this, "emptyNote"};
    std::optional<std::vector<int>> eventIds;
    int selectedEventIdx = 0;
    Weak<EventTab> objCurrentTab;
};

} // namespace velmor
