#include "SealJourney.h"
#include "data/ids/ItemId.h"
#include "engine/widgets/Toggle.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

class SealScreensOnADisplay : public SealJourney, public testing::WithParamInterface<Display> {
protected:
    void ShotOf(std::string_view dialog, std::string_view name)
    {
        ui.WaitFor(dialog);
        ui.Wait(1);
        ui.Shot(Format("equipment/seals/shapes/{0}-{1}", name, GetParam().Name));
    }
};

TEST_P(SealScreensOnADisplay, EveryDialogHasRoomForItsWords)
{
    SetDisplay(GetParam().Options);
    SetLanguage(GetParam().Language);
    EnterHome();
    Edit([](sandbox::Role& role) {
        role.Items[ItemId::CuongHoaThach] = 200;
        role.Items[ItemId::BuaBinhAn] = 20;
    });
    const Ref<Equipment> rows = RowsSeal();
    Open(rows);
    ShotOf("SealViewUI", "view");
    TapToOpen("SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI");
    ShotOf("SealUpgradeLevelUI", "level");
    TapToLeave("SealUpgradeLevelUI");
    TapToOpen("SealViewUI/objBtnEnhance", "SealEnchantUI");
    Toggle(ui.Find("SealEnchantUI/toggleBinhAn")).SetOn(true);
    ShotOf("SealEnchantUI", "enchant");
    ui.Tap("SealEnchantUI/buttonConfirm");
    ShotOf("SealEnchantResultUI", "enchant-result");
    TapToLeave("SealEnchantResultUI", "buttonConfirm");
    TapToLeave("SealEnchantUI");
    TapToOpen("SealViewUI/objBtnChangeKingdom", "SealChangeKingdomUI");
    ShotOf("SealChangeKingdomUI", "kingdom");
    TapToLeave("SealChangeKingdomUI");
    TapToOpen("SealViewUI/subAttribute3/btnOpen", "SealUnlockExtraUI");
    ShotOf("SealUnlockExtraUI", "open-row");
    TapToLeave("SealUnlockExtraUI");
    TapToOpen("SealViewUI/objBtnChangeExtra", "SealChangeExtraUI");
    Toggle(ui.Find("SealChangeExtraUI/subAttribute1/toggleLock")).SetOn(true);
    ShotOf("SealChangeExtraUI", "reroll");
    TapToLeave("SealChangeExtraUI");
    TapToLeave("SealViewUI");

    Open(FusionSeal());
    ShotOf("SealViewUI", "view-low");
    TapToOpen("SealViewUI/objBtnUpgradeQuality", "SealUpgradeQualityUI");
    ShotOf("SealUpgradeQualityUI", "quality");
    TapToLeave("SealUpgradeQualityUI");
    TapToOpen("SealViewUI/objBtnFusion", "SealFusionUI");
    ShotOf("SealFusionUI", "fusion");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SealScreensOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
