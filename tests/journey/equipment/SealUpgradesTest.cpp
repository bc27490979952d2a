/*
 * Drives the upgrades of a seal through their dialogs against the sandbox server: level, quality,
 * fusion, enchanting and rerolling its extra rows. The tests shape the sandbox role first, open
 * the seal's view, act through the widgets, and then compare the command that the server received
 * with the client's models and the words on screen. Most expected prices and caps come from the
 * data tables, so a change of balance there moves both sides of the comparison. Refusals are tried
 * as well as successes, often on the same seal, so the order of steps within a test matters.
 */
#include "SealJourney.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealExtraRowInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "features/equipment/seals/SealFusionUI.h"
#include "features/equipment/seals/SealUpgradeLevelUI.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/player/GameModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class SealUpgrades : public SealJourney {
protected:
    // Sets the count held instead of adding to it, so a count of 0 takes the item away.
    void Stock(int itemId, int count)
    {
        Edit([=](sandbox::Role& role) { role.Items[itemId] = count; });
    }

    // Reads the array from the latest message of that command. When none was received it returns
    // an empty array, so the caller's matcher fails with a readable message instead of back()
    // being called on an empty vector.
    std::vector<int> SentArray(Command command, int key)
    {
        const std::vector<MsgDecode> received = server.Received(command);
        return received.empty() ? std::vector<int>() : received.back().getArrayInt(key);
    }

    // Gives the client a sync message directly, without changing the sandbox role. The time under
    // key 4 is counted from the client's view of the server clock, so it lies ahead whenever the
    // test runs.
    void RunEnhanceEvent()
    {
        constexpr int EventId = 35;
        Client().NetSync(
            MsgDecode(FBEncode()
                          .addObject(50, FBEncode().addInt(0, EventId).addLong(4, Client().ServerNow() + 86'400))
                          .addInt(SyncModel::PROP_SYNC_KEY, ClientModel::PROP_ACTIVITY)));
        ui.Step();
    }
};

// Goes from a seal at its cap, to one piece used at level 5, to choosing pieces until the cap of
// 30 refuses one more.
TEST_F(SealUpgrades, LevelsUpOnChosenPiecesAndRefusesPastTheCap)
{
    EnterHome();
    const Ref<Equipment> seal = FusionSeal();
    Open(seal);
    ui.Tap("SealViewUI/objBtnUpgradeLevel");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("SealUpgradeLevelUI")) << "a seal at its quality's cap opens nothing";
    TapToLeave("SealViewUI");

    // Level and experience are set together, so the seal stands exactly at the start of level 5
    // and the sum worked out below begins from a matching total.
    EditSeal(seal->Id(), [](sandbox::Piece& piece) {
        piece[Equipment::LEVEL] = 5;
        piece[Equipment::BREAK_THROUGH_EXP] = SealExpTreeInfo::Get(5).Exp;
    });
    Open(seal);
    TapToOpen("SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI");
    auto& dialog = ui.Find("SealUpgradeLevelUI").Get<SealUpgradeLevelUI>();
    const EquipmentList candidates = dialog.Candidates();
    ASSERT_FALSE(candidates.empty());
    for (const Ref<Equipment>& piece : candidates) {
        EXPECT_NE(piece->Id(), seal->Id());
        EXPECT_FALSE(piece->Geme1() > 0 || piece->Geme2() > 0 || piece->Geme3() > 0) << "a socketed gem keeps it out";
    }
    // The search from the back of the list below relies on this order, highest quality first.
    EXPECT_TRUE(std::ranges::is_sorted(candidates, std::greater{}, &Equipment::Quality));
    EXPECT_EQ(ui.Read("SealUpgradeLevelUI/upgradedLevel"), "5");

    // The lowest pieces, each worth little, so that the preview moves one step at a time.
    int chosen = static_cast<int>(candidates.size()) - 1;
    // A quality 5 piece would bring up a question before anything is sent, which the next test
    // covers. The list must hold at least one piece of lower quality for this search to end.
    while (candidates[chosen]->Quality() == 5)
        --chosen;
    TapCell("SealUpgradeLevelUI/m_tableView", chosen);
    Shot("level");
    // Seals and other equipment are worth experience by different rules, so the helper is picked
    // by the kind of piece.
    const int exp = candidates[chosen]->IsSeal() ? DataHelper::SealUpgradeLevelMaterialSealExp(*candidates[chosen])
                                                 : DataHelper::SealUpgradeLevelMaterialEquipExp(*candidates[chosen]);
    // Works out the preview independently: climbs from 5 while the total covers the next level's
    // entry, and stops at 30, the cap for quality 2. A total that covers the entry for 7 but not
    // the one for 8 gives 7.
    int reached = 5;
    while (reached < 30 && seal->TotalExp() + exp >= SealExpTreeInfo::Get(reached + 1).Exp)
        ++reached;
    EXPECT_EQ(ui.Read("SealUpgradeLevelUI/upgradedLevel"), Format("{0}", reached));
    ui.Tap("SealUpgradeLevelUI/buttonConfirm");
    ui.WaitUntil([&] { return seal->Level() == reached; }, "the new level");
    EXPECT_THAT(SentArray(Command::LevelUpSeal, 2), ElementsAre(candidates[chosen]->Id()));
    // The client may have dropped the piece or kept an emptied record of it; both count as used
    // up.
    const Ref<Equipment> used = Client().Inventory().Equipments().Get(candidates[chosen]->Id());
    EXPECT_TRUE(!used || used->IsEmpty()) << "the piece is used up";
    EXPECT_EQ(ui.Read("SealUpgradeLevelUI/upgradedLevel"), Format("{0}", reached)) << "the choice is cleared";

    // Choosing everything reaches the cap long before the last piece.
    const EquipmentList now = dialog.Candidates();
    size_t index = 0;
    // Every tap adds to the choice, and the refusal's message ends the loop. Nothing is confirmed
    // here, so the seal itself stays at its level while the preview climbs.
    for (; index < now.size() && !ui.Shows("MessageUI"); ++index) {
        if (now[index]->Quality() == 5)
            continue;
        TapCell("SealUpgradeLevelUI/m_tableView", static_cast<int>(index));
    }
    ASSERT_TRUE(ui.Shows("MessageUI")) << "the piece past the cap is refused";
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::MaterialsReachCap)));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("SealUpgradeLevelUI/upgradedLevel"), "30");
}

// Cancelling the question sends nothing and keeps the choice, which is why the second confirm asks
// again without another tap on the cell.
TEST_F(SealUpgrades, AsksFirstBeforeUsingUpATopQualityPiece)
{
    EnterHome();
    const Ref<Equipment> seal = FusionSeal();
    // Lowered from its cap, at which the level dialog would not open at all.
    EditSeal(seal->Id(), [](sandbox::Piece& piece) { piece[Equipment::LEVEL] = 5; });
    Open(seal);
    TapToOpen("SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI");
    const EquipmentList candidates = ui.Find("SealUpgradeLevelUI").Get<SealUpgradeLevelUI>().Candidates();
    ASSERT_EQ(candidates.front()->Quality(), 5) << "the seal with open rows leads";
    TapCell("SealUpgradeLevelUI/m_tableView", 0);
    ui.Tap("SealUpgradeLevelUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(server.Received(Command::LevelUpSeal).empty());
    ui.Tap("MessageActionUI/btnCancel");
    ui.WaitUntilGone("MessageActionUI");
    EXPECT_TRUE(server.Received(Command::LevelUpSeal).empty());
    ui.Tap("SealUpgradeLevelUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitUntilGone("MessageActionUI");
    EXPECT_THAT(SentArray(Command::LevelUpSeal, 2), ElementsAre(candidates.front()->Id()));
}

// Takes one seal through the level gate, then the refusal for lack of stones, then the raise
// itself.
TEST_F(SealUpgrades, RaisesTheQualityOnceTheStonesAreThere)
{
    EnterHome();
    const Ref<Equipment> seal = FusionSeal();
    // Level 12 is short of the 30 that quality 2 allows, so both the quality and the fusion button
    // answer with a message instead of opening their dialogs.
    EditSeal(seal->Id(), [](sandbox::Piece& piece) { piece[Equipment::LEVEL] = 12; });
    Open(seal);
    ui.Tap("SealViewUI/objBtnUpgradeQuality");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::EquipmentNeedsLevel, SealQualityInfo::Get(2).MaxLevel)));
    TapToLeave("MessageUI", "buttonConfirm");
    ui.Tap("SealViewUI/objBtnFusion");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows("SealFusionUI"));
    TapToLeave("SealViewUI");

    EditSeal(seal->Id(), [](sandbox::Piece& piece) { piece[Equipment::LEVEL] = 30; });
    Open(seal);
    TapToOpen("SealViewUI/objBtnUpgradeQuality", "SealUpgradeQualityUI");
    Shot("quality");
    const SealQualityInfo& next = SealQualityInfo::Get(3);
    EXPECT_EQ(ui.Read("SealUpgradeQualityUI/maxLevelTo"), Format("{0}", next.MaxLevel));
    ui.Tap("SealUpgradeQualityUI/buttonConfirm");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("SealUpgradeQualityUI")) << "short stones are refused by the server";
    EXPECT_EQ(seal->Quality(), 2);

    // Stocks exactly the price, so a count of 0 afterwards shows that the whole price was taken,
    // and no more.
    Stock(ItemId::AnThach, next.NeedAnThach);
    ui.Tap("SealUpgradeQualityUI/buttonConfirm");
    ui.WaitUntilGone("SealUpgradeQualityUI");
    // The second value is the quality to reach, 3, not the present 2.
    EXPECT_THAT(LastSent(Command::EnhanceSealQuality, 3), ElementsAre(seal->Id(), 3, 0));
    EXPECT_EQ(seal->Quality(), 3);
    EXPECT_EQ(Client().Inventory().GetItemCount(ItemId::AnThach), 0);
    EXPECT_TRUE(ui.Shows("SealViewUI/subAttribute1/btnOpen")) << "quality 3 opens the first row";
}

// Fusion gives a seal with a new id, so what is checked afterwards has to come from the view and
// not from the Ref opened at the start.
TEST_F(SealUpgrades, FusesTwoAlikeAndShowsTheNewSealsOwnValues)
{
    EnterHome();
    const Ref<Equipment> seal = FusionSeal();
    // A row that the server gave it early: it shows once the fusion lifts the seal to quality 3.
    EditSeal(seal->Id(), [](sandbox::Piece& piece) {
        piece[Equipment::SEAL_EXTRA_1_ID] = HeroAttributes::HEAL;
        piece[Equipment::SEAL_EXTRA_1_VALUE] = 33;
    });
    const int oldId = seal->Id();
    Open(seal);
    TapToOpen("SealViewUI/objBtnFusion", "SealFusionUI");
    Shot("fusion");
    auto& fusion = ui.Find("SealFusionUI").Get<SealFusionUI>();
    // These are the other two of the three alike; the seal being fused is not offered as its own
    // material.
    ASSERT_EQ(fusion.Candidates().size(), 2u);
    EXPECT_EQ(fusion.Candidates().front()->SealEnchantLevel(), 3) << "the enchanted one comes first";
    // Confirms with nothing chosen. The short wait gives a question time to appear if one were
    // wrongly asked.
    ui.Tap("SealFusionUI/buttonConfirm");
    ui.Wait(0.3);
    EXPECT_FALSE(ui.Shows("MessageActionUI")) << "fewer than two asks nothing";

    // A second tap takes a piece out of the choice again. The count goes 1, 0, 1, 2 over these
    // four taps, so both pieces are chosen at the end.
    TapCell("SealFusionUI/m_tableView", 0);
    TapCell("SealFusionUI/m_tableView", 0);
    TapCell("SealFusionUI/m_tableView", 1);
    TapCell("SealFusionUI/m_tableView", 0);
    EXPECT_EQ(ui.Read("SealFusionUI/numMaterials"), TextData::getClientText(Text::SealFusionCount, "2/2"));
    ui.Tap("SealFusionUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("SealFusionResultUI");
    Shot("fusion-result");
    EXPECT_EQ(SentArray(Command::FusionSeal, 1).size(), 2u);
    // Key 1 holds the array of materials, whose size is checked just above, so the value read
    // there as a number is left open. The third value is the quality that results.
    EXPECT_THAT(LastSent(Command::FusionSeal, 4), ElementsAre(oldId, testing::_, 3, 0));
    EXPECT_EQ(ui.Read("SealFusionResultUI/maxLevel"), Format("{0}", SealQualityInfo::Get(3).MaxLevel));

    const Ref<Equipment> fused = View().Seal();
    EXPECT_NE(fused->Id(), oldId) << "the view follows the fused seal";
    EXPECT_EQ(fused->Quality(), 3);
    // The old record was given 33, so a row that still read +33 would be showing the old seal's
    // value.
    const int heal = Client().Inventory().GetEquipAttributes(fused->Id())->At(HeroAttributes::HEAL);
    EXPECT_EQ(heal, 37) << "the fused seal's row has grown";
    TapToLeave("SealFusionResultUI");
    // Nothing taps this dialog away: it has to close by itself after the fusion.
    ui.WaitUntilGone("SealFusionUI");
    EXPECT_EQ(ui.Read("SealViewUI/subAttribute1/effectValue"), Format("+{0}", heal))
        << "the rows read the new seal's attributes";
}

// Enchants once with the charm, then without it until both a success and a failure have been seen,
// and last with no stones at all.
TEST_F(SealUpgrades, EnchantsWithOptionalItemsAndShowsFailuresToo)
{
    // Without the seal week, which lowers the stones and shows its bonus.
    server.EditNewRoles([](sandbox::Role& role) { role.Seasonal.SealWeekHidden = true; });
    // EditNewRoles above shapes a role that does not exist yet, so it comes before this; Edit
    // below changes the role already in play.
    EnterHome();
    const Ref<Equipment> seal = RowsSeal();
    Edit([](sandbox::Role& role) {
        role.Items[ItemId::CuongHoaThach] = 2000;
        role.Items[ItemId::BuaBinhAn] = 100;
        role.Items[ItemId::TinhThiet] = 0;
        role.Stock[ResourceType::Gold] = 50'000'000;
    });
    Open(seal);
    TapToOpen("SealViewUI/objBtnEnhance", "SealEnchantUI");
    // The table is read by the level to reach: the seal stands at 12, so entry 13 gives the chance
    // and the price of this attempt.
    const SealEnchantInfo& next = SealEnchantInfo::Get(13);
    EXPECT_EQ(ui.Read("SealEnchantUI/successRate"),
              TextData::getClientText(Text::SealEnchantChance, next.SuccessPercent));
    EXPECT_FALSE(ui.Shows("SealEnchantUI/objEventPromotionBonusRate"));
    EXPECT_FALSE(ui.Shows("SealEnchantUI/badgeSaleOff"));
    const Toggle binhAn(ui.Find("SealEnchantUI/toggleBinhAn"));
    binhAn.SetOn(true);
    ui.Step();
    EXPECT_TRUE(ui.Shows("SealEnchantUI/lineBinhAn"));
    EXPECT_EQ(ui.Read("SealEnchantUI/costBinhAn"), Format("100/{0}", next.NeedBuaBinhAn));
    Shot("enchant");
    ui.Tap("SealEnchantUI/buttonConfirm");
    ui.WaitFor("SealEnchantResultUI");
    // The second value is the level to reach and the fourth the number of charms spent; the loop
    // below reads that same fourth place.
    EXPECT_THAT(LastSent(Command::EnchantSeal, 5), ElementsAre(seal->Id(), 13, 0, next.NeedBuaBinhAn, 0));
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("SealEnchantResultUI/objContent")) << "the clip reveals the result";
    Shot("enchant-result");
    TapToLeave("SealEnchantResultUI", "buttonConfirm");

    // With the charm off a failure costs a level; the seeded draws give both outcomes.
    binhAn.SetOn(false);
    ui.Step();
    EXPECT_FALSE(ui.Shows("SealEnchantUI/lineBinhAn"));
    bool failed = false, succeeded = false;
    // Ends as soon as both outcomes have been seen. The limits of 40 attempts and of level 30, the
    // highest enchantment, keep an unlucky run from going on without end.
    for (int attempt = 0; attempt < 40 && !(failed && succeeded) && seal->SealEnchantLevel() < 30; ++attempt) {
        const int before = seal->SealEnchantLevel();
        ui.Tap("SealEnchantUI/buttonConfirm");
        ui.WaitFor("SealEnchantResultUI");
        ui.Wait(1);
        EXPECT_EQ(LastSent(Command::EnchantSeal, 4).at(3), 0) << "a charm switched off is sent as 0";
        // The outcome is judged by the seal itself and then compared with the dialog. From 13, a
        // success gives 14, while a failure without the charm gives 12.
        const bool success = seal->SealEnchantLevel() > before;
        EXPECT_EQ(ui.Shows("SealEnchantResultUI/objEffectSuccess"), success);
        EXPECT_EQ(ui.Shows("SealEnchantResultUI/objEffectFailed"), !success);
        // The green channel is enough to tell the two arrows apart: full for a success, none for a
        // failure.
        const Color arrow = Image(ui.Find("SealEnchantResultUI/arrow")).GetColor();
        EXPECT_EQ(arrow.g, success ? 1.0f : 0.0f);
        if (!success && !failed)
            Shot("enchant-failed");
        (success ? succeeded : failed) = true;
        TapToLeave("SealEnchantResultUI", "buttonConfirm");
    }
    EXPECT_TRUE(failed && succeeded);

    Stock(ItemId::CuongHoaThach, 0);
    // Counted before the tap, because the list still holds the attempts made above.
    const size_t results = server.Received(Command::EnchantSeal).size();
    ui.Tap("SealEnchantUI/buttonConfirm");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::EnchantSeal).size(), results + 1) << "short stones are sent, and refused";
    EXPECT_FALSE(ui.Shows("SealEnchantResultUI"));
    EXPECT_TRUE(ui.Shows("SealEnchantUI"));
}

TEST_F(SealUpgrades, TheEventLowersTheStonesOnlyWhereItsPriceIsLower)
{
    EnterHome();
    const Ref<Equipment> seal = RowsSeal();
    // The event is in place before any view is opened, so the view and the enchant dialog are both
    // drawn with it.
    RunEnhanceEvent();
    // Level 1 costs the same stones in and out of the event; level 13 is discounted.
    for (const auto& [enchant, badge] : {std::pair{0, false}, {12, true}}) {
        // The seal is put one level below the one being priced: 0 for entry 1, and 12 for entry
        // 13.
        EditSeal(seal->Id(), [enchant](sandbox::Piece& piece) { piece[Equipment::SEAL_ENCHANT_LEVEL] = enchant; });
        Open(seal);
        const SealEnchantInfo& next = SealEnchantInfo::Get(enchant + 1);
        EXPECT_EQ(ui.Shows("SealViewUI/badgeSaleOff"), badge) << enchant;
        if (badge) {
            // Whole-number division rounds the discount down. With made-up prices of 30 and 20 it
            // is 10 * 100 / 30, so the badge would read -33%.
            const int percent = (next.NeedCuongHoaThach - next.NeedCuongHoaThachSaleOff) * 100 / next.NeedCuongHoaThach;
            EXPECT_EQ(ui.Read("SealViewUI/saleOffCuongHoaThach"), Format("-{0}%", percent));
            Shot("event-badge");
        }
        TapToOpen("SealViewUI/objBtnEnhance", "SealEnchantUI");
        // The bonus line belongs to the event itself and shows at both levels, whereas the badge
        // depends on the price of the level.
        EXPECT_TRUE(ui.Shows("SealEnchantUI/objEventPromotionBonusRate"));
        EXPECT_EQ(ui.Shows("SealEnchantUI/badgeSaleOff"), badge) << enchant;
        const int stones = badge ? next.NeedCuongHoaThachSaleOff : next.NeedCuongHoaThach;
        EXPECT_EQ(ui.Read("SealEnchantUI/costCuongHoaThach"),
                  Format("{0}/{1}", Client().Inventory().GetItemCount(ItemId::CuongHoaThach), stones));
        if (badge)
            Shot("enchant-event");
        TapToLeave("SealEnchantUI");
        TapToLeave("SealViewUI");
    }

    EditSeal(seal->Id(), [](sandbox::Piece& piece) { piece[Equipment::SEAL_ENCHANT_LEVEL] = 30; });
    Open(seal);
    EXPECT_FALSE(ui.Shows("SealViewUI/objBtnEnhance"));
    EXPECT_FALSE(ui.Shows("SealViewUI/badgeSaleOff")) << "no badge once the seal is fully enchanted";
}

// The price is a base, plus one amount for the first lock and another for the next. With made-up
// amounts of 10, 5 and 8 it reads 10, then 15, then 23.
TEST_F(SealUpgrades, RerollsTheOpenRowsAndPricesEachLock)
{
    EnterHome();
    const Ref<Equipment> seal = RowsSeal();
    // Entry 2 is the price for a seal with two open rows, as this one has.
    const int base = SealExtraRowInfo::Get(2).NeedCashToChange;
    const int first = Client().GetPrice(PriceId::LockFirstSealExtra);
    const int further = Client().GetPrice(PriceId::LockFurtherSealExtra);
    Open(seal);
    TapToOpen("SealViewUI/objBtnChangeExtra", "SealChangeExtraUI");
    EXPECT_FALSE(ui.Shows("SealChangeExtraUI/subAttribute3")) << "an empty row is not offered";
    EXPECT_EQ(ui.Read("SealChangeExtraUI/costCash"), Format("{0}", base));
    const Toggle lock1(ui.Find("SealChangeExtraUI/subAttribute1/toggleLock"));
    const Toggle lock2(ui.Find("SealChangeExtraUI/subAttribute2/toggleLock"));
    lock1.SetOn(true);
    ui.Step();
    EXPECT_TRUE(ui.Shows("SealChangeExtraUI/subAttribute1/objLock"));
    EXPECT_EQ(ui.Read("SealChangeExtraUI/costCash"), Format("{0}", base + first));
    lock2.SetOn(true);
    ui.Step();
    EXPECT_FALSE(ui.Shows("SealChangeExtraUI/objBtnConfirm")) << "with every row locked nothing would change";
    EXPECT_EQ(ui.Read("SealChangeExtraUI/costCash"), Format("{0}", base + first + further));
    // The price follows how many locks are on, not which: the lock left on row 2 now costs the
    // first lock's amount, as the price sent below confirms.
    lock1.SetOn(false);
    ui.Step();
    EXPECT_TRUE(ui.Shows("SealChangeExtraUI/objBtnConfirm"));
    Shot("reroll");

    const int kept = seal->SealExtra2Id(), keptValue = seal->SealExtra2Value();
    const int64_t cash = Client().GameModel().Cash();
    std::vector<int> rolled;
    for (int roll = 0; roll < 3; ++roll) {
        ui.Tap("SealChangeExtraUI/objBtnConfirm");
        // The cash question need not appear on each roll, so it is answered only when it is there.
        if (ui.Shows("ConfirmCash2UI"))
            ui.Tap("ConfirmCash2UI/buttonConfirm");
        // Waits for the message instead of a changed row, since a roll may give the same effect
        // and value again.
        ui.WaitUntil([&] { return server.Received(Command::ChangeSealExtra).size() == static_cast<size_t>(roll + 1); },
                     "the roll");
        ui.Step(3);
        rolled.push_back(seal->SealExtra1Id() * 100 + seal->SealExtra1Value());
    }
    const std::vector<MsgDecode> received = server.Received(Command::ChangeSealExtra);
    const MsgDecode& sent = received.back();
    EXPECT_THAT(LastSent(Command::ChangeSealExtra, 4), ElementsAre(seal->Id(), 2, 0, base + first));
    // Keys 4 to 6 carry the locks of rows 1 to 3, and only row 2 is locked.
    EXPECT_FALSE(sent.getBoolean(4));
    EXPECT_TRUE(sent.getBoolean(5));
    EXPECT_FALSE(sent.getBoolean(6));
    EXPECT_EQ(seal->SealExtra2Id(), kept);
    EXPECT_EQ(seal->SealExtra2Value(), keptValue) << "the locked row keeps its effect";
    // The lock is paid for again on each of the three rolls.
    EXPECT_EQ(Client().GameModel().Cash(), cash - 3 * (base + first));
    EXPECT_TRUE(ui.Shows("SealChangeExtraUI")) << "it stays open, with its locks";
    EXPECT_TRUE(lock2.IsOn());
}

} // namespace
} // namespace velmor
