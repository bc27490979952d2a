/*
 * Checks the lowest market price of a piece of equipment, part by part and as a sum. A Piece
 * states only what differs from a plain item, Make turns it into a synced Equipment, and the
 * fixture fills the price tables that the rule reads. The parts cover level, empty sockets,
 * quality, stars and the special upgrade's level and effect.
 */
#include "state/rules/shop/EquipmentMinPrice.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/DacCheMinPriceInfo.h"
#include "data/tables/equipment/MinimumPriceByLevel.h"
#include "data/tables/equipment/MinimumPriceBySocket.h"
#include "data/tables/equipment/QualityInfo.h"
#include "state/TestPlayer.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {

namespace {

using namespace DataHelper;

// The defaults describe a piece with closed sockets and no special upgrade, so a case names just
// the fields it is about. Designated initialisers must follow the order of declaration here.
struct Piece {
    int Quality = 2;
    int Star = 1;
    int Level = 10;
    // -1 is a closed socket, 0 an open empty one, and a larger number the gem in it.
    std::array<int, 3> Sockets{-1, -1, -1};
    int LimitBreakExp = 0;
    // The effect in force now, followed by the one rolled to replace it.
    int EffectId = 0, EffectValue = 0, SpecialLevel = 0;
    int NextEffectId = 0, NextEffectValue = 0;
};

// Builds the flat list of values that Equipment syncs from; fields not set stay 0.
Ref<Equipment> Make(const Piece& piece)
{
    std::vector<int> values(Equipment::COUNT, 0);
    values[Equipment::ID] = 1;
    values[Equipment::ITEM_TYPE] = 1;
    for (int socket = 0; socket < 3; ++socket)
        values[Equipment::GEM_1 + socket] = piece.Sockets[static_cast<size_t>(socket)];
    values[Equipment::QUALITY] = piece.Quality;
    values[Equipment::STAR] = piece.Star;
    values[Equipment::LEVEL] = piece.Level;
    values[Equipment::BREAK_THROUGH_EXP] = piece.LimitBreakExp;
    values[Equipment::PER_EFFECT_ID] = piece.EffectId;
    values[Equipment::PER_EFFECT_VALUE] = piece.EffectValue;
    values[Equipment::PER_LEVEL] = piece.SpecialLevel;
    values[Equipment::NEXT_PER_EFFECT_ID] = piece.NextEffectId;
    values[Equipment::NEXT_PER_EFFECT_VALUE] = piece.NextEffectValue;
    const auto equipment = MakeRef<Equipment>();
    equipment->Sync(MsgValue(values));
    return equipment;
}

/// Each table's figures lie in a range of their own, so that a part taken from the wrong row shows.
class EquipmentMinPriceTest : public TestPlayer {
protected:
    EquipmentMinPriceTest()
    {
        AddRow<ClothesInfo>(1, [](auto& row) { row.Type = 0, row.Kind = 1; });
        for (int star = 0; star <= 5; ++star)
            AddRow<ClothesStarInfo>(ClothesStarInfo::Key(1, star), [&](auto& row) { row.MinimunMarketPrice = star; });
        for (int quality = 1; quality <= 5; ++quality)
            AddRow<QualityInfo>(quality,
                                [&](auto& row) { row.MaxLevel = 10 * quality, row.MinimunMarketPrice = 10 * quality; });
        for (int level = 1; level <= 60; ++level)
            AddRow<MinimumPriceByLevel>(level, [&](auto& row) { row.Cash = 1000 * level; });
        // Level 51 needs 100 experience, level 53 needs 300 and level 60 needs 1000.
        for (int level = 51; level <= 60; ++level)
            AddRow<BreakthroughInfo>(level, [&](auto& row) { row.Exp = 100 * (level - 50); });
        for (int sockets = 0; sockets <= 3; ++sockets)
            AddRow<MinimumPriceBySocket>(sockets, [&](auto& row) { row.Cash = 100 * sockets; });
        // Level 0 has a price too, 100,000, so a piece without an effect must not look it up.
        for (int level = 0; level <= 3; ++level)
            AddRow<DacCheLevelInfo>(level, [&](auto& row) { row.MinPrice = 100'000 * (level + 1); });
        // The row id is the effect id times 1000 plus its value: effect 3 with value 7 is row
        // 3007.
        for (const auto& [effect, price] : {std::pair{3007, 3'000'000}, {5002, 5'000'000}, {1001, 7'000'000}})
            AddRow<DacCheMinPriceInfo>(effect, [price](auto& row) { row.MinPrice = price; });
    }
};

TEST_F(EquipmentMinPriceTest, LevelSocketsQualityAndStarsAddUp)
{
    const EquipmentMinPriceParts parts = EquipmentMinPriceOf(*Make({.Quality = 3, .Star = 2, .Level = 12}));
    EXPECT_EQ(parts.Level, 12'000);
    EXPECT_EQ(parts.Sockets, 0);
    EXPECT_EQ(parts.Quality, 30);
    EXPECT_EQ(parts.Star, 2);
    EXPECT_EQ(parts.SpecialLevel + parts.SpecialEffect, 0);
    // 12,000 for the level, 30 for quality 3 and 2 for the stars; closed sockets add nothing.
    EXPECT_EQ(EquipmentMinPrice(*Make({.Quality = 3, .Star = 2, .Level = 12})), 12'032);
}

TEST_F(EquipmentMinPriceTest, FromLevelFiftyTheCapReachedSetsTheLevelPart)
{
    // Below 50 the experience is ignored. At 50, an experience of 300 reaches the row for 53 and
    // prices the piece as level 53, and more than the last row asks for stops at 60. A level of 55
    // with no experience keeps its own price, so the higher of the two counts.
    const struct {
        int Level, Exp, Floor;
    } cases[] = {{49, 9999, 49'000}, {50, 0, 50'000}, {50, 300, 53'000}, {55, 0, 55'000}, {50, 99'999, 60'000}};
    for (const auto& [level, exp, floor] : cases)
        EXPECT_EQ(EquipmentMinPriceOf(*Make({.Quality = 5, .Level = level, .LimitBreakExp = exp})).Level, floor)
            << level << ' ' << exp;
}

TEST_F(EquipmentMinPriceTest, OnlyOpenEmptySocketsCount)
{
    const struct {
        std::array<int, 3> Sockets;
        // A filled socket adds as little as a closed one: {0, 6, -1} has one empty socket and
        // counts 100.
        int Floor;
    } cases[] = {{{-1, -1, -1}, 0}, {{0, -1, -1}, 100}, {{0, 0, 0}, 300}, {{0, 6, -1}, 100}, {{6, 7, 8}, 0}};
    for (const auto& [sockets, floor] : cases)
        EXPECT_EQ(EquipmentMinPriceOf(*Make({.Sockets = sockets})).Sockets, floor)
            << sockets[0] << ' ' << sockets[1] << ' ' << sockets[2];
}

TEST_F(EquipmentMinPriceTest, TheSpecialUpgradeAddsItsLevelAndTheLargerEffectFloor)
{
    const struct {
        const char* Name;
        Piece Special;
        // The level part is the row's price, 100,000 * (2 + 1) at level 2, and needs a current
        // effect. The effect part is the larger of the two floors, not their sum: 5,000,000 from
        // the roll beats 3,000,000.
        int Level, Effect;
    } cases[] = {
        {"effect 3/7 at level 2, roll 5/2",
         {.EffectId = 3, .EffectValue = 7, .SpecialLevel = 2, .NextEffectId = 5, .NextEffectValue = 2},
         300'000,
         5'000'000},
        {"the current effect is the larger", {.EffectId = 3, .EffectValue = 7, .SpecialLevel = 1}, 200'000, 3'000'000},
        {"no upgrade, only a roll", {.NextEffectId = 5, .NextEffectValue = 2}, 0, 5'000'000},
        {"an effect without a row", {.EffectId = 4, .EffectValue = 9, .SpecialLevel = 0}, 100'000, 0},
        {"a level without an effect counts nothing", {.SpecialLevel = 3, .NextEffectId = 0}, 0, 0},
    };
    for (const auto& [name, special, level, effect] : cases) {
        const EquipmentMinPriceParts parts = EquipmentMinPriceOf(*Make(special));
        EXPECT_EQ(parts.SpecialLevel, level) << name;
        EXPECT_EQ(parts.SpecialEffect, effect) << name;
    }
}

} // namespace

} // namespace velmor
