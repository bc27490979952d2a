#include "journey/home/RandomTaps.h"

namespace velmor {
namespace {

using namespace random_taps;

constexpr FixedSeed Seeds[] = {1, 2, 3};
constexpr FixedSeed SeasonedSeeds[] = {4, 5};

TEST_P(RandomTaps, NeitherCrashNorWarn)
{
    Play();
}

/// A player of some months: the workshop's researches done, a level that opens the market, and pieces high enough
/// for the upgrades that wait on them. The taps stay as blind as a newcomer's.
class SeasonedRandomTaps : public RandomTaps {
protected:
    SeasonedRandomTaps() { server.EditNewRoles(Season); }

    static void Season(sandbox::Role& role)
    {
        constexpr int Level = 12, WorkshopLevel = 10, BoundEffectKinds = 3, BoundEffectGrade = 2, SealMaterials = 200,
                      QualityMaterials = 100, FusionChoices = 14;
        role.Level = Level;
        for (auto& [id, castle] : role.Castles)
            for (const int type : {BuildingType::Workshop, BuildingType::Headquarters}) {
                sandbox::Building& building = castle.Buildings[type];
                building.Level = std::max(building.Level, WorkshopLevel);
            }
        // Each position level by level, so that the last level's effect is the one that stays.
        for (const ResearchPosInfo& position : ResearchPosInfo::All())
            for (const int research : position.Child)
                if (!role.Researched.contains(research))
                    sandbox::FinishResearch(role, research);
        role.ResearchEndsAt.clear();

        // The warlord's helmet of the top quality, and every third piece in the bag; the rest of his pieces and of
        // the bag a quality below, past the hero-bound threshold. Each at its quality's top level, ready to rise.
        const auto raise = [](sandbox::Piece& piece, bool top) {
            piece[Equipment::QUALITY] = top ? 5 : 4;
            piece[Equipment::LEVEL] = QualityInfo::Get(piece[Equipment::QUALITY]).MaxLevel;
        };
        // His are bound to him already, each with an effect to raise.
        for (auto& [type, piece] : role.Heroes.at(role.Warlord).Worn)
            if (type != EquipmentType::Seal) {
                raise(piece, type == EquipmentType::Helmet);
                piece[Equipment::PER_HERO_ID] = role.Warlord;
                piece[Equipment::PER_EFFECT_ID] = 1 + type % BoundEffectKinds;
                piece[Equipment::PER_EFFECT_VALUE] = BoundEffectGrade;
            }
        for (auto& [id, piece] : role.Bag)
            if (!piece.empty() && ClothesInfo::Get(piece[Equipment::ITEM_TYPE]).Type != EquipmentType::Seal)
                raise(piece, id % 3 == 0);
        // The role's level opens seals, so every hero wears one at its quality's top level, ready to fuse or rise: by
        // turns a plain one from the bag (the warlord's kind if the bag has none), one like the warlord's with a row
        // to re-roll, and one whose first row waits to be opened. His own can still level.
        sandbox::Piece warlordSeal = role.Heroes.at(role.Warlord).Worn.at(EquipmentType::Seal);
        warlordSeal[Equipment::LEVEL] = SealQualityInfo::Get(warlordSeal[Equipment::QUALITY]).MaxLevel;
        warlordSeal[Equipment::BREAK_THROUGH_EXP] = SealExpTreeInfo::Get(warlordSeal[Equipment::LEVEL]).Exp;
        sandbox::Piece unopenedSeal = warlordSeal;
        unopenedSeal[Equipment::SEAL_EXTRA_1_ID] = unopenedSeal[Equipment::SEAL_EXTRA_1_VALUE] = 0;
        const auto capped = std::ranges::find_if(role.Bag, [](const auto& entry) {
            const sandbox::Piece& piece = entry.second;
            return !piece.empty() && ClothesInfo::Get(piece[Equipment::ITEM_TYPE]).Type == EquipmentType::Seal &&
                   piece[Equipment::LEVEL] == SealQualityInfo::Get(piece[Equipment::QUALITY]).MaxLevel;
        });
        const sandbox::Piece cappedSeal = capped != role.Bag.end() ? capped->second : warlordSeal;
        const std::array<const sandbox::Piece*, 3> wornInTurn{&cappedSeal, &warlordSeal, &unopenedSeal};
        size_t turn = 0;
        for (auto& [id, hero] : role.Heroes)
            if (!hero.Worn.contains(EquipmentType::Seal)) {
                sandbox::Piece& worn = hero.Worn[EquipmentType::Seal] = *wornInTurn[turn++ % wornInTurn.size()];
                worn[Equipment::ID] = ++role.LastPieceId;
            }
        // Enough alike in the bag to fill a fusion's two rows, whichever worn seal it starts from, so that a blind
        // pick finds two to fuse.
        for (const sandbox::Piece* seal : std::array<const sandbox::Piece*, 2>{&cappedSeal, &unopenedSeal}) {
            const auto alike = [&](const auto& entry) {
                const sandbox::Piece& piece = entry.second;
                return !piece.empty() && ClothesInfo::Get(piece[Equipment::ITEM_TYPE]).Type == EquipmentType::Seal &&
                       piece[Equipment::QUALITY] == (*seal)[Equipment::QUALITY] &&
                       piece[Equipment::LEVEL] == (*seal)[Equipment::LEVEL];
            };
            for (auto count = std::ranges::count_if(role.Bag, alike); count < FusionChoices; ++count) {
                const int id = ++role.LastPieceId;
                (role.Bag[id] = *seal)[Equipment::ID] = id;
            }
        }
        role.Items[QualityInfo::Get(4).NeedItemId] = QualityMaterials;
        for (const int material : {ItemId::AnThach, ItemId::CuongHoaThach, ItemId::BuaBinhAn, ItemId::TinhThiet})
            role.Items[material] = SealMaterials;
        role.Items[ItemId::FreeDacChe] = 5;
        role.Items[ItemId::DacCheNgan] = 50;
        role.Items[ItemId::TinhSa] = 2000;
        role.Stock[ResourceType::Cash] = std::max<int64_t>(role.Stock[ResourceType::Cash], 20000);
        // Presides over the guild, so that its officers' dialogs are in reach.
        role.Guild.Func = GuildModel::FuncPresident;
        role.Guild.Others.front().Func = GuildModel::FuncVicePresident;
        role.Stock[ResourceType::GuildCoin] = 2000;
        sandbox::RefreshHeroes(role);
    }
};

TEST_P(SeasonedRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::ValuesIn(ChosenSeeds(Seeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, SeasonedRandomTaps, testing::ValuesIn(ChosenSeeds(SeasonedSeeds)));

} // namespace
} // namespace velmor
