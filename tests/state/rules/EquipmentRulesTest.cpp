/*
 * Checks the rules for equipment and seals: statistics, level caps, upgrade prices, dismantling,
 * sets, sorting and quick equipping. A compact description of a piece is turned into the
 * positional record that the client model syncs from, and the result is used on its own, worn by
 * hero 1 or stored in the inventory. The fixture fills the tables with values derived from the row
 * id, so an expected number shows which rows a rule has read.
 */
#include "data/ids/EquipmentType.h"
#include "data/ids/ResearchEffect.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/GemSocketInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "state/TestPlayer.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/Dismantling.h"
#include "state/rules/equipment/EquipmentOrders.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

namespace velmor {

namespace {

using namespace DataHelper;

// Describes a piece by the fields the tests care about, with defaults for a plain helmet of the
// first set. Tests name just what differs from that.
struct Piece {
    int Id = 1;
    int Type = EquipmentType::Helmet;
    int Kind = 1;
    int Quality = 1;
    int Star = 0;
    int Level = 1;
    std::array<int, 3> Sockets{-1, -1, -1};
    int TotalExp = 0;
    int ActiveSeal = 0;

    // Must agree with the ids under which the fixture adds ClothesInfo: kind 1 uses 10 + type and
    // kind 2 uses 20 + type.
    int Row() const { return 10 * Kind + Type; }

    std::vector<int> Values() const
    {
        // The record is read by position, so the order matters: quality is at index 6, star at 13,
        // level at 14 and total experience at 16. Padding to 27 entries puts the active seal at
        // index 27.
        std::vector<int> values{0, Id, Row(), Sockets[0], Sockets[1], Sockets[2], Quality,  0, 0, 0,
                                0, 0,  0,     Star,       Level,      0,          TotalExp, 0, 0, 3};
        values.resize(27);
        values.push_back(ActiveSeal);
        return values;
    }
};

Ref<Equipment> Make(const Piece& piece)
{
    const auto equipment = MakeRef<Equipment>();
    equipment->Sync(MsgValue(piece.Values()));
    return equipment;
}

std::vector<int> Ids(const EquipmentList& list)
{
    std::vector<int> ids;
    for (const Ref<Equipment>& piece : list)
        ids.push_back(piece->Id());
    return ids;
}

class EquipmentRulesTest : public TestPlayer {
protected:
    // Two sets with their seals. The first gives strength and soldiers, the second agility.
    EquipmentRulesTest()
    {
        for (int type = EquipmentType::Helmet; type <= EquipmentType::Seal; ++type) {
            AddRow<ClothesInfo>(10 + type, [&](auto& row) {
                row.Name = "Oak", row.Type = type, row.Kind = 1, row.Strength = 100, row.Soldiers = 10;
            });
            AddRow<ClothesInfo>(20 + type,
                                [&](auto& row) { row.Name = "Ash", row.Type = type, row.Kind = 2, row.Agility = 50; });
        }
        // The experience values differ in size so that a sum can be taken apart: stars count in
        // ones, quality in hundreds, limit breaks in thousands and sockets in hundred thousands.
        // Row 40 alone has a DevPoint of 2.5, which exposes a rule that reads another star row.
        for (int id = 0; id <= 60; ++id) {
            AddRow<ClothesStarInfo>(
                id, [&](auto& row) { row.DevPoint = id == 40 ? 2.5f : 1.5f, row.BreakthroughExp = id; });
            AddRow<QualityInfo>(
                id, [&](auto& row) { row.Bonus = id, row.MaxLevel = 10 * id + 10, row.BreakthroughExp = 100 * id; });
            AddRow<SealQualityInfo>(id, [](auto& row) { row.Bonus = 20, row.SoldierBonus = 7; });
            AddRow<BreakthroughInfo>(id,
                                     [&](auto& row) { row.Exp = 100 * (id - 50), row.BreakthroughExp = 1000 * id; });
            AddRow<ClothesLevelInfo>(id, [&](auto& row) { row.NeedGold = row.ReceiveSealExp = id; });
            AddRow<GemSocketInfo>(id, [&](auto& row) { row.BreakthroughExp = 100000 * (id + 1); });
            AddRow<GemInfo>(id, [&](auto& row) { row.Lv = id; });
        }
        AddRow<SealEnchantInfo>(0, [](auto&) {});
        // A seal's level has its row too, or the seal reads as unknown.
        AddRow<SealExpTreeInfo>(1, [](auto&) {});
    }

    // The slot follows from the type, so wearing a second piece of the same type replaces the
    // first.
    void Wear(const Piece& piece) { SyncHero(MapElement(1).addArrayInt(10 + piece.Type, piece.Values())); }
    void Store(const Piece& piece)
    {
        Sync(SyncElement(ClientModel::PROP_INVENTORY).addMapArrayInt(1, {{piece.Id, piece.Values()}}));
    }

    // A member initializer runs before the constructor body, so the hero is added before the rows
    // of this fixture. Wear relies on its id being 1.
    const Ref<HeroModel> hero = AddHero(1, {});
};

TEST_F(EquipmentRulesTest, LimitBreaksRaiseTheLevelCap)
{
    // Quality 4 caps at 10 x 4 + 10 = 50. Experience counts from level 50 on: row 53 asks for 100
    // x (53 - 50) = 300, while 99 is not enough for row 51. A piece already at 55 keeps that as
    // its cap even without experience, and 60 is the end.
    const struct {
        int Level, Exp, Cap;
    } cases[] = {{49, 9999, 50}, {50, 99, 50}, {50, 300, 53}, {55, 0, 55}, {50, 9999, 60}, {60, 9999, 60}};
    for (const auto& [level, exp, cap] : cases)
        EXPECT_EQ(EquipmentLevelMax(level, 4, exp), cap) << level << ' ' << exp;
}

TEST_F(EquipmentRulesTest, CapFiftyNeedsNoLimitBreakExperience)
{
    // The table has no row 50: the first limit break must not look one up.
    EXPECT_EQ(LimitBreakExp(50), 0);
    EXPECT_EQ(LimitBreakExp(49), 0);
    EXPECT_EQ(LimitBreakExp(51), BreakthroughInfo::Get(51).Exp);
    EXPECT_EQ(LimitBreakExp(60), BreakthroughInfo::Get(60).Exp);
}

TEST_F(EquipmentRulesTest, ResearchDiscountsGoldWithoutOverflow)
{
    EXPECT_EQ(GoldUpgradeLevelEquipment(12, 12), 0);
    // The row of the current level is already paid for, so the sum starts at the next one.
    EXPECT_EQ(GoldUpgradeLevelEquipment(12, 15), 13 + 14 + 15);
    SetResearchEffect(ResearchEffect::EquipmentGoldCost, 10);
    // 1995 less 10 percent is 1795.5, which is rounded up.
    EXPECT_EQ(CostGoldUpgradeEquipment(1995, client), 1796);
    EXPECT_EQ(CostGoldUpgradeEquipment(1'000'000'000, client), 900'000'000);
    // The result itself exceeds 2,147,483,647, so a signed 32-bit return type could not hold it.
    EXPECT_EQ(CostGoldUpgradeSeal(3'000'000, client), 2'430'000'000);
}

TEST_F(EquipmentRulesTest, PiecesAndSealsGrowByTheirOwnRows)
{
    const auto piece = Make({.Quality = 3, .Level = 4});
    // Level 4 is three steps above level 1: 100 + 3 x 1.5 + 3 for quality is 107.5, truncated to
    // 107.
    EXPECT_EQ(EquipmentStrength(*piece), 107);
    EXPECT_EQ(EquipmentAgility(*piece), 0);

    const auto seal = Make({.Type = EquipmentType::Seal, .Star = 2, .Level = 11});
    // Ten steps of 2.5 and a quality bonus of 20 on a base of 100 give 145. The soldiers below
    // take the separate SoldierBonus: 10 + 25 + 7 = 42.
    EXPECT_EQ(SealStrength(*seal, 1), 145);
    EXPECT_EQ(SealStrength(*seal, 3), 160);
    EXPECT_EQ(SealSoldiers(*seal, 1), 42);
    EXPECT_EQ(SealAttribute(100, 2.5f, 5, 11, 20, true), 168);
    // A base of 0 means that the piece lacks the attribute, so neither levels nor bonuses may
    // create it.
    EXPECT_EQ(SealAttribute(0, 2.5f, 5, 11, 20, true), 0);
    // 10 x 0.7f lies just above 7 in single precision, and just below it once widened.
    EXPECT_EQ(EquipmentAttribute(1, 0.7f, 11, 0), 8);
    EXPECT_EQ(SealAttribute(1, 0.7f, 0, 11, 0, false), 8);
}

TEST_F(EquipmentRulesTest, MaterialCountsItsCapAndItsOpenSockets)
{
    // Kind 2 with star 2 reads star row 8, and 300 for quality 3 makes 308. Experience of 700
    // lifts the cap to 57 and adds 57 x 1000, but at level 50 it adds nothing. Of the last two
    // rows, the one with sockets at 0 adds 300,000 while the one with a 5 in its socket adds
    // nothing.
    const std::pair<Piece, int> cases[] = {
        {{.Kind = 2, .Quality = 3, .Star = 2}, 308},
        {{.Level = 50, .TotalExp = 700}, 100},
        {{.Level = 55, .TotalExp = 700}, 57100},
        {{.Sockets = {-1, 0, 0}}, 300100},
        {{.Sockets = {-1, 5, -1}}, 100},
    };
    for (const auto& [piece, exp] : cases)
        EXPECT_EQ(EquipLimitBreakMaterialExp(*Make(piece)), exp);
    // The row read is that of the cap, 57, and not that of the level, 55.
    EXPECT_EQ(SealUpgradeLevelMaterialEquipExp(*Make({.Level = 55, .TotalExp = 700})), 57);

    EXPECT_TRUE(EquipmentCanBreak(Make({.Sockets = {-1, 0, 0}})));
    // A gem in any socket, here the 5, keeps a piece from being broken, whereas sockets at 0 do
    // not.
    EXPECT_FALSE(EquipmentCanBreak(Make({.Sockets = {-1, 0, 5}})));
}

TEST_F(EquipmentRulesTest, WhatIsGivenUpPaysByItsOwnRows)
{
    // These rows replace those of the fixture, and the ids are the ones the piece leads to: its
    // level 7, star row 8 and quality 2.
    AddRow<ClothesLevelInfo>(7, [](auto& row) { row.SellGold = 700; });
    AddRow<ClothesStarInfo>(8, [](auto& row) { row.SellHachThach = 12; });
    AddRow<DacCheLevelInfo>(3, [](auto& row) { row.ReceiveTinhSa = 30; });
    AddRow<QualityInfo>(2, [](auto& row) { row.SellItemQuantity = {9, 6, 3, 1}; });
    AddRow<SealExpTreeInfo>(7, [](auto& row) { row.ReceiveSealExp = 400; });
    AddRow<SealQualityInfo>(2, [](auto& row) { row.ReceiveSealExp = 50; });

    std::vector<int> values = Piece{.Kind = 2, .Quality = 2, .Star = 2, .Level = 7}.Values();
    Equipment piece;
    piece.Sync(MsgValue(values));
    EXPECT_EQ(EquipmentBreakGiftGold(piece), 700);
    EXPECT_EQ(EquipmentBreakGiftHacThach(piece), 12);
    EXPECT_EQ(EquipmentBreakGiftDacCheNgan(piece), 0);

    // The same object is synced again with an effect added, since without one the piece gave
    // nothing for it.
    values[Equipment::PER_EFFECT_ID] = 5;
    values[Equipment::PER_LEVEL] = 3;
    piece.Sync(MsgValue(values));
    EXPECT_EQ(EquipmentBreakGiftTinhhSa(piece), 30);
    EXPECT_EQ(EquipmentBreakGiftDacCheNgan(piece), 4);

    const QualityInfo& quality = QualityInfo::Get(piece.Quality());
    EXPECT_EQ((std::vector{EquipmentBreakGiftLucThiet(quality), EquipmentBreakGiftHoangThiet(quality),
                           EquipmentBreakGiftXichThiet(quality), EquipmentBreakGiftTuThiet(quality)}),
              (std::vector{9, 6, 3, 1}));
    // The seal's level and quality both pay: 400 + 50.
    EXPECT_EQ(SealUpgradeLevelMaterialSealExp(*Make({.Type = EquipmentType::Seal, .Quality = 2, .Level = 7})), 450);
}

TEST_F(EquipmentRulesTest, ASetNeedsSixPiecesOfAKind)
{
    for (int type = EquipmentType::Helmet; type <= EquipmentType::Boots; ++type) {
        // Checked before each piece is put on, so the set must stay inactive up to the fifth and
        // become active with the sixth.
        EXPECT_FALSE(IsEquipmentSetActive(*hero));
        Wear({.Type = type});
    }
    EXPECT_TRUE(IsEquipmentSetActive(*hero));
    // The active seal is a row id: 16 is the seal of kind 1, matching the pieces worn, and 26 that
    // of kind 2. Wear puts it on the helmet, which keeps its kind.
    for (const auto& [seal, active] : {std::pair{0, false}, {26, false}, {16, true}}) {
        Wear({.ActiveSeal = seal});
        EXPECT_EQ(IsSealActiveEquipmentSet(*hero), active) << seal;
    }
    Wear({.Type = EquipmentType::Riding, .Kind = 2});
    EXPECT_FALSE(IsEquipmentSetActive(*hero));
}

TEST_F(EquipmentRulesTest, TheFilteredTypeComesFirst)
{
    EquipmentList list;
    for (int type = EquipmentType::Seal; type >= EquipmentType::Helmet; --type)
        list.push_back(Make({.Id = type, .Type = type}));
    // Ids equal types here, and the list starts in reverse. Type 3 belongs behind 5 in the basic
    // order, so sorting by the bare number would be wrong.
    SortEquipmentByType(list, 0);
    EXPECT_EQ(Ids(list), (std::vector{0, 1, 2, 4, 5, 3, 6}));
    // The filter is not the type number itself: 3 brings type 5 to the front and leaves the rest
    // in the basic order.
    SortEquipmentByType(list, 3);
    EXPECT_EQ(Ids(list), (std::vector{5, 0, 1, 2, 4, 3, 6}));
}

TEST_F(EquipmentRulesTest, EmptyRecordsLeadEveryOrderAndKeepTheirOwn)
{
    EquipmentList list{Make({.Id = 1}),
                       Make({.Id = 2, .Kind = 2}),
                       Make({.Id = 3, .Level = 2}),
                       Make({.Id = 4, .Star = 1}),
                       Make({.Id = 5, .Kind = 2, .Quality = 2}),
                       Make({.Id = 6, .Type = EquipmentType::Seal})};
    const EquipmentList empties{MakeRef<Equipment>(), MakeRef<Equipment>()};
    list.insert(list.end(), empties.begin(), empties.end());

    // Checked after each sort: an order that swaps equal empties twice would hide it.
    const auto emptiesInPlace = [&] { return list[0] == empties[0] && list[1] == empties[1]; };
    SortEquipmentsByAttribute(list, EquipmentSort::Quality);
    EXPECT_EQ(Ids(list), (std::vector{0, 0, 5, 4, 3, 2, 1, 6}));
    EXPECT_TRUE(emptiesInPlace());
    SortEquipmentsByAttribute(list, EquipmentSort::Soldiers);
    // Pieces of kind 2 have no soldiers in their rows, so 5 and 2 fall to the end despite the
    // quality of 5.
    EXPECT_EQ(Ids(list), (std::vector{0, 0, 6, 3, 4, 1, 5, 2}));
    EXPECT_TRUE(emptiesInPlace());
}

TEST_F(EquipmentRulesTest, QuickEquipFavoursTheSetOfTheBestPiece)
{
    EXPECT_TRUE(FastHeroEquip(*hero, client.Inventory()).empty());
    Store({.Id = 1, .Type = EquipmentType::Weapon, .Kind = 2});
    Store({.Id = 2, .Type = EquipmentType::Weapon, .Kind = 2, .Sockets = {-1, 0, 4}});
    Store({.Id = 3, .Type = EquipmentType::Armor, .Kind = 2, .Quality = 5});
    Store({.Id = 4, .Type = EquipmentType::Armor, .Quality = 3});
    Store({.Id = 5, .Type = EquipmentType::Gloves});
    Store({.Id = 6, .Type = EquipmentType::Seal});
    Store({.Id = 7, .Type = EquipmentType::Helmet});
    // Armor 3 has the best quality and wins over armor 4, and weapon 2 beats its twin through the
    // gem in its socket. Seal 6 is not proposed.
    EXPECT_EQ(Ids(FastHeroEquip(*hero, client.Inventory())), (std::vector{7, 3, 5, 2}));
    Wear({.Quality = 4});
    // With a quality 4 helmet of kind 1 worn, armor 4 of the same kind is preferred to armor 3
    // despite quality 3 against 5. Helmet 7 drops out, being worse than the one worn.
    EXPECT_EQ(Ids(FastHeroEquip(*hero, client.Inventory())), (std::vector{4, 5, 2}));
}

} // namespace

} // namespace velmor
