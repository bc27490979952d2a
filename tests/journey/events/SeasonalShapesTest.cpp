/*
 * Walks through three seasonal events, once for each display, and takes a picture at each stop, so
 * that words which no longer fit can be seen. The fixture waits for a window and names its
 * picture, while the test body fixes the route from the home screen and back.
 */
#include "base/Format.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

class SeasonalEventsOnADisplay : public Journey, public testing::WithParamInterface<Display> {
protected:
    void ShotOf(std::string_view dialog, std::string_view name)
    {
        ui.WaitFor(dialog);
        ui.Wait(1);
        // The display's name ends the path, so that runs do not overwrite each other's pictures:
        // "seal-shop" on a display named Wide gives events/seasonal/shapes/seal-shop-Wide.
        ui.Shot(Format("events/seasonal/shapes/{0}-{1}", name, GetParam().Name));
    }
};

TEST_P(SeasonalEventsOnADisplay, EveryWindowHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    TapToOpen("HomeOffers/objEventPayMilestones", "EventPaymentMilestonesUI");
    ui.Tap("EventPaymentMilestonesUI/EventRewardRow[1]");
    ShotOf("EventPaymentMilestonesUI", "milestones");
    TapToLeave("EventPaymentMilestonesUI");

    TapToOpen("HomeEventIcons/eventIcon35", "EventSealEnhanceUI");
    ShotOf("EventSealEnhanceUI", "seal-quests");
    ui.Tap("EventSealEnhanceUI/toggleShop");
    ShotOf("EventSealEnhanceUI", "seal-shop");
    TapToLeave("EventSealEnhanceUI");

    TapToOpen("HomeEventIcons/eventIcon30", "Tet2018UI");
    ShotOf("Tet2018UI", "flower-instructions");
    ui.Tap("Tet2018UI/toggleQuest");
    ShotOf("Tet2018UI", "flower-tasks");
    ui.Tap("Tet2018UI/toggleRewards");
    ShotOf("Tet2018UI", "flower-gifts");
    // Both gift windows are reached from the rewards tab, so that tab must still be chosen and
    // Tet2018UI still open here.
    TapToOpen("tabReward/gift1/button", "TetFlowerTimeLineGiftUI");
    ShotOf("TetFlowerTimeLineGiftUI", "flower-gift");
    TapToLeave("TetFlowerTimeLineGiftUI");
    TapToOpen("tabReward/buttonReceivableGifts", "TetFlowerRewardListUI");
    ShotOf("TetFlowerRewardListUI", "flower-gift-list");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SeasonalEventsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
