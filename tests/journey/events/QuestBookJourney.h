#pragma once

#include "base/Format.h"
#include "support/ui/Journey.h"

namespace velmor {

/// Opens the quest book from the home screen's dock.
class QuestBookJourney : public Journey {
protected:
    void OpenBook() { TapToOpen("HomeMenu/buttonQuests", "QuestUI"); }

    void ShowTab(std::string_view toggle)
    {
        ui.Tap(Format("QuestUI/{0}", toggle));
        ui.Wait(0.5);
    }

    /// Taps the first claim of a tab and takes the rewards that it shows.
    void ClaimFirst(std::string_view tab)
    {
        ui.Tap(Format("{0}/objGetReward[0]", tab));
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("events/quests/{0}", name)); }
};

} // namespace velmor
