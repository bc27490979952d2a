/*
 * Checks what the seal's view offers and two things bought from it: a third row for gold and a new
 * kingdom for cash. A quality 5 seal, a quality 2 seal and a view-only opening are compared for
 * the rows and buttons they show. The two paying tests also run short on purpose, and the dialogs
 * differ there: opening a row answers with a message and stays, while the kingdom roll sends
 * nothing.
 */
#include "SealJourney.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/seals/SealExtraRowInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/seals/SealKingdomUI.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/player/GameModel.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class SealView : public SealJourney {};

TEST_F(SealView, ShowsTheServersRowValuesAndOffersOnlyTheRowsItsQualityOpens)
{
    EnterHome();
    const Ref<Equipment> rows = RowsSeal();
    Open(rows);
    Shot("view");
    // The row shows what the server computed, not the record's own value.
    const int melee = Client().Inventory().GetEquipAttributes(rows->Id())->At(HeroAttributes::GIAP_CHIEN);
    EXPECT_EQ(ui.Read("SealViewUI/subAttribute1/effectValue"), Format("+{0}", melee));
    EXPECT_FALSE(ui.Shows("SealViewUI/subAttribute1/btnOpen"));
    // Quality 5 allows the third row but it is still empty, so it offers its button instead of a
    // lock. The quality 2 seal further down shows the lock on all three rows.
    EXPECT_TRUE(ui.Shows("SealViewUI/subAttribute3/btnOpen"));
    EXPECT_FALSE(ui.Shows("SealViewUI/subAttribute3/objLock"));
    // At the top quality this mark takes the place of the quality and fusion buttons, while
    // levelling has its own cap of 60.
    EXPECT_TRUE(ui.Shows("SealViewUI/objQualityMax"));
    EXPECT_FALSE(ui.Shows("SealViewUI/objBtnUpgradeQuality"));
    EXPECT_FALSE(ui.Shows("SealViewUI/objBtnFusion"));
    EXPECT_TRUE(ui.Shows("SealViewUI/objBtnUpgradeLevel")) << "below level 60 a top-quality seal still levels";
    EXPECT_FALSE(ui.Shows("SealViewUI/objBtnReplace"));
    EXPECT_EQ(ui.Read("SealViewUI/equipmentLevel"), TextData::getClientText(Text::EquipmentLevelCap, 60));
    TapToLeave("SealViewUI");

    Open(FusionSeal());
    for (const char* row : {"subAttribute1", "subAttribute2", "subAttribute3"}) {
        EXPECT_TRUE(ui.Shows(Format("SealViewUI/{0}/objLock", row))) << row;
        EXPECT_FALSE(ui.Shows(Format("SealViewUI/{0}/btnOpen", row))) << row;
    }
    EXPECT_EQ(ui.Read("SealViewUI/equipQualityLevel"),
              TextData::getClientText(Text::QualityRaiseAtLevel, SealQualityInfo::Get(2).MaxLevel));
    TapToLeave("SealViewUI");

    // The same seal as at the start, so the level button that showed then is missing now because
    // of the view-only flag alone.
    Open(rows, nullptr, true);
    Shot("view-only");
    for (const char* button : {"objBtnChangeKingdom", "objBtnEnhance", "objBtnUpgradeLevel", "objBtnChangeExtra",
                               "objBtnReplace", "badgeSaleOff"})
        EXPECT_FALSE(ui.Shows(Format("SealViewUI/{0}", button))) << button;
    ui.Tap("SealViewUI/subAttribute3/btnOpen");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("SealUnlockExtraUI")) << "nothing opens in view-only mode";
}

TEST_F(SealView, OpensARowForGoldAndRefusesWithoutIt)
{
    EnterHome();
    const Ref<Equipment> rows = RowsSeal();
    const int need = SealExtraRowInfo::Get(3).NeedGoldToOpen;
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = 1000; });
    Open(rows);
    TapToOpen("SealViewUI/subAttribute3/btnOpen", "SealUnlockExtraUI");
    Shot("open-row");
    ui.Tap("SealUnlockExtraUI/buttonConfirm");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("SealUnlockExtraUI")) << "a refusal keeps the dialog";
    EXPECT_EQ(rows->SealExtra3Id(), 0);

    // Five above the price, so the 5 left at the end proves that exactly the price was taken.
    Edit([need](sandbox::Role& role) { role.Stock[ResourceType::Gold] = need + 5; });
    ui.Tap("SealUnlockExtraUI/buttonConfirm");
    ui.WaitUntilGone("SealUnlockExtraUI");
    EXPECT_THAT(LastSent(Command::OpenSealExtra, 3), ElementsAre(rows->Id(), 3, 0));
    EXPECT_GT(rows->SealExtra3Id(), 0);
    EXPECT_TRUE(ui.Shows("SealViewUI/subAttribute3/effectName"));
    EXPECT_FALSE(ui.Shows("SealViewUI/subAttribute3/btnOpen"));
    EXPECT_EQ(Client().GameModel().Gold(), 5);
}

TEST_F(SealView, RollsTheKingdomForCashAndStopsShortOfIt)
{
    EnterHome();
    const Ref<Equipment> rows = RowsSeal();
    const int price = Client().GetPrice(PriceId::ChangeSealKingdom);
    Open(rows);
    TapToOpen("SealViewUI/objBtnChangeKingdom", "SealChangeKingdomUI");
    Shot("kingdom");
    const int before = rows->SealKingdom();
    const int64_t cash = Client().GameModel().Cash();
    ui.Tap("SealChangeKingdomUI/buttonConfirm");
    if (ui.Shows("ConfirmCash2UI"))
        ui.Tap("ConfirmCash2UI/buttonConfirm");
    // The wait ends only when the kingdom differs, so it relies on the roll not giving the present
    // one again.
    ui.WaitUntil([&] { return rows->SealKingdom() != before; }, "the new kingdom");
    EXPECT_THAT(LastSent(Command::ChangeSealKingdom, 3), ElementsAre(rows->Id(), 0, price));
    EXPECT_EQ(Client().GameModel().Cash(), cash - price);
    EXPECT_TRUE(ui.Shows("SealChangeKingdomUI")) << "it stays open for another roll";

    // One below the price is the closest amount that must still be refused.
    Edit([price](sandbox::Role& role) { role.Stock[ResourceType::Cash] = price - 1; });
    // The first roll is already in the list, so the check is that the count does not grow.
    const size_t sent = server.Received(Command::ChangeSealKingdom).size();
    ui.Tap("SealChangeKingdomUI/buttonConfirm");
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::ChangeSealKingdom).size(), sent) << "too little cash sends nothing";
}

} // namespace
} // namespace velmor
