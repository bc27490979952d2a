/*
 * Takes one seal session through its dialogs on every display of the suite and shoots each screen
 * with its words in place. The quality 5 seal leads to the level, enchant, kingdom, open-row and
 * reroll dialogs, the quality 2 seal to quality and fusion. Each of them starts from a button of
 * SealViewUI, so one dialog is left before the next is opened.
 */
#include "SealJourney.h"
#include "data/ids/ItemId.h"
#include "engine/widgets/Toggle.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

class SealScreensOnADisplay : public SealJourney, public testing::WithParamInterface<Display> {};

TEST_P(SealScreensOnADisplay, EveryDialogHasRoomForItsWords)
{
    DisplayTour tour(*this, GetParam(), "equipment/seals/shapes/{0}-{1}", 1);
    EnterHome();
    // The enchant confirmed further down needs stones and charms in the bag: a refused one would
    // give no result dialog to shoot.
    Edit([](sandbox::Role& role) {
        role.Items[ItemId::CuongHoaThach] = 200;
        role.Items[ItemId::BuaBinhAn] = 20;
    });
    const Ref<Equipment> rows = RowsSeal();
    Open(rows);
    tour.ShotOf("SealViewUI", "view");
    TapToOpen("SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI");
    tour.ShotOf("SealUpgradeLevelUI", "level");
    TapToLeave("SealUpgradeLevelUI");
    TapToOpen("SealViewUI/objBtnEnhance", "SealEnchantUI");
    Toggle(ui.Find("SealEnchantUI/toggleBinhAn")).SetOn(true);
    tour.ShotOf("SealEnchantUI", "enchant");
    ui.Tap("SealEnchantUI/buttonConfirm");
    tour.ShotOf("SealEnchantResultUI", "enchant-result");
    TapToLeave("SealEnchantResultUI", "buttonConfirm");
    TapToLeave("SealEnchantUI");
    TapToOpen("SealViewUI/objBtnChangeKingdom", "SealChangeKingdomUI");
    tour.ShotOf("SealChangeKingdomUI", "kingdom");
    TapToLeave("SealChangeKingdomUI");
    TapToOpen("SealViewUI/subAttribute3/btnOpen", "SealUnlockExtraUI");
    tour.ShotOf("SealUnlockExtraUI", "open-row");
    TapToLeave("SealUnlockExtraUI");
    TapToOpen("SealViewUI/objBtnChangeExtra", "SealChangeExtraUI");
    Toggle(ui.Find("SealChangeExtraUI/subAttribute1/toggleLock")).SetOn(true);
    tour.ShotOf("SealChangeExtraUI", "reroll");
    TapToLeave("SealChangeExtraUI");
    TapToLeave("SealViewUI");

    // A second seal is needed, because a quality 5 seal shows neither the quality button nor the
    // fusion button.
    Open(FusionSeal());
    tour.ShotOf("SealViewUI", "view-low");
    TapToOpen("SealViewUI/objBtnUpgradeQuality", "SealUpgradeQualityUI");
    tour.ShotOf("SealUpgradeQualityUI", "quality");
    TapToLeave("SealUpgradeQualityUI");
    TapToOpen("SealViewUI/objBtnFusion", "SealFusionUI");
    tour.ShotOf("SealFusionUI", "fusion");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SealScreensOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
