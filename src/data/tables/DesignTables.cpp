/*
 * Gathers the tables behind the listed record classes into one fixed list, so that code handling
 * all design data can walk it without naming each class. Each entry comes from that class's
 * `mapInfo()`, which creates the table on its first call and returns the same object afterwards.
 * The list and lookups such as `Find` and `Get` therefore work on the same rows. No data are read
 * here: a table receives its rows through `ReadAll` or `Add`. The includes are needed because
 * calling a record's `mapInfo()` takes the complete class, and their order has no bearing on that
 * of the list.
 */
#include "data/tables/DesignTables.h"

#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/buildings/BarracksInfo.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/BuildingHelpInfo.h"
#include "data/tables/buildings/ElephantFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/HQBuildingInfo.h"
#include "data/tables/buildings/HorseFactoryInfo.h"
#include "data/tables/buildings/LapInfo.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/ShieldFactoryInfo.h"
#include "data/tables/buildings/ShipFactoryInfo.h"
#include "data/tables/buildings/SpyCenterInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesSetInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/DacCheMinPriceInfo.h"
#include "data/tables/equipment/MinimumPriceByLevel.h"
#include "data/tables/equipment/MinimumPriceBySocket.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/events/CommomGiftInfo.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/events/PayMilestoneEventInfo.h"
#include "data/tables/events/ShopSealEventInfo.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "data/tables/events/TetFlowerActionInfo.h"
#include "data/tables/guide/GuideGroupInfo.h"
#include "data/tables/guide/GuideTabInfo.h"
#include "data/tables/guide/NewBieQuestStepInfo.h"
#include "data/tables/guide/TutorialStepInfo.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "data/tables/guild/GuildFuncInfo.h"
#include "data/tables/guild/LMDonationInfo.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/tables/guild/LMShopInfo.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "data/tables/heroes/AgeInfo.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/CPDifficultInfo.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/HeroStoryInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "data/tables/heroes/LienHopInfo.h"
#include "data/tables/heroes/LienKetInfo.h"
#include "data/tables/heroes/RebornDetailInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/GemSocketInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/quests/QuestLineInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/research/ResearchTypeInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealExtraRowInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "data/tables/shop/CostCashInfo.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "data/tables/war/LMCBonusRewardInfo.h"
#include "data/tables/war/LMCBossRewardInfo.h"
#include "data/tables/war/LMCLogInfo.h"
#include "data/tables/war/LMCShopInfo.h"
#include "data/tables/war/LMCTitleInfo.h"
#include "data/tables/war/TDCBossRewardInfo.h"
#include "data/tables/war/TDCRoomInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/tables/war/TileTypeInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/CastleSpecialResourceInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/tables/world/SeasonInfo.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "data/tables/world/WarlordTitleInfo.h"

namespace velmor {

// The span owns nothing and points into the function's static array, so a caller may copy it or
// keep it for as long as the program runs. `Table* const` fixes which table stands at each
// position, but the tables themselves stay mutable, so `ReadAll` and `Clear` can be called through
// an entry. Such a call changes what every user of that record class sees. An entry no longer
// shows its record type; `Name()` tells the tables apart, since it returns the class's
// `GetFilename()`, for example "FarmInfo" for the table of `FarmInfo`.
std::span<Table* const> DesignTables()
{
    // A new record class needs an entry here besides its include. Without one, code that walks the
    // list never reaches the table, and unless something else fills it, `Find` gives null for
    // every id and `Get` throws. List each table once: `ReadAll` clears before it reads, so a
    // second read of the same table discards the rows of the first. The position matters too, as
    // the list sets the loading order. An entry inserted before `CastleInfo` moves that table from
    // index 1 to index 2 and shifts all later ones, so anything that pairs data with tables by
    // position must change along with it.
    static Table* const tables[] = {
        &KingdomInfo::mapInfo(),
        &CastleInfo::mapInfo(),
        &HQBuildingInfo::mapInfo(),
        &FarmInfo::mapInfo(),
        &WorkshopInfo::mapInfo(),
        &PresidentInfo::mapInfo(),
        &TrainingGroupInfo::mapInfo(),
        &BarracksInfo::mapInfo(),
        &LapInfo::mapInfo(),
        &WarehouseInfo::mapInfo(),
        &SpyCenterInfo::mapInfo(),
        &ShieldFactoryInfo::mapInfo(),
        &BowFactoryInfo::mapInfo(),
        &ElephantFactoryInfo::mapInfo(),
        &HorseFactoryInfo::mapInfo(),
        &ShipFactoryInfo::mapInfo(),
        &HeroInfo::mapInfo(),
        &HeroExpInfo::mapInfo(),
        &RebornInfo::mapInfo(),
        &RebornDetailInfo::mapInfo(),
        &FuncInfo::mapInfo(),
        &JobInfo::mapInfo(),
        &SoldierInfo::mapInfo(),
        &SoldierDetailInfo::mapInfo(),
        &ResourceTypeInfo::mapInfo(),
        &LienHopInfo::mapInfo(),
        &LienKetInfo::mapInfo(),
        &HeroStoryInfo::mapInfo(),
        &ClothesInfo::mapInfo(),
        &ClothesKindInfo::mapInfo(),
        &ClothesStarInfo::mapInfo(),
        &ClothesSetInfo::mapInfo(),
        &ClothesLevelInfo::mapInfo(),
        &QualityInfo::mapInfo(),
        &GemInfo::mapInfo(),
        &ItemInfo::mapInfo(),
        &GemSocketInfo::mapInfo(),
        &MapInfo::mapInfo(),
        &SkillOfHeroInfo::mapInfo(),
        &ChienPhapInfo::mapInfo(),
        &TerrainInfo::mapInfo(),
        &AttibuteInfo::mapInfo(),
        &SkillOfHeroExpInfo::mapInfo(),
        &CPDifficultInfo::mapInfo(),
        &WarlordTitleInfo::mapInfo(),
        &GeneralTitleInfo::mapInfo(),
        &PveForceInfo::mapInfo(),
        &CastleSpecialResourceInfo::mapInfo(),
        &ResearchPosInfo::mapInfo(),
        &ResearchInfo::mapInfo(),
        &ResearchTypeInfo::mapInfo(),
        &CostCashInfo::mapInfo(),
        &CommomGiftInfo::mapInfo(),
        &SpyCenterLevel::mapInfo(),
        &QuestInfo::mapInfo(),
        &VipInfo::mapInfo(),
        &ShopInfo::mapInfo(),
        &MinimumPriceByLevel::mapInfo(),
        &MinimumPriceBySocket::mapInfo(),
        &EventInfo::mapInfo(),
        &EventRewardInfo::mapInfo(),
        &TutorialStepInfo::mapInfo(),
        &TutorialTestInfo::mapInfo(),
        &AgeInfo::mapInfo(),
        &SeasonInfo::mapInfo(),
        &GuideGroupInfo::mapInfo(),
        &GuideTabInfo::mapInfo(),
        &SaleOffInfo::mapInfo(),
        &NewBieQuestStepInfo::mapInfo(),
        &GuildFuncInfo::mapInfo(),
        &LMCBonusRewardInfo::mapInfo(),
        &TileInfo::mapInfo(),
        &LMCTitleInfo::mapInfo(),
        &TileTypeInfo::mapInfo(),
        &LMCBossRewardInfo::mapInfo(),
        &LMCShopInfo::mapInfo(),
        &LMCLogInfo::mapInfo(),
        &TeacherGiftInfo::mapInfo(),
        &BreakthroughInfo::mapInfo(),
        &TDCRoomInfo::mapInfo(),
        &TDCBossRewardInfo::mapInfo(),
        &DacCheLevelInfo::mapInfo(),
        &LMResearchInfo::mapInfo(),
        &LMDonationInfo::mapInfo(),
        &LMShopInfo::mapInfo(),
        &SealQualityInfo::mapInfo(),
        &SealEnchantInfo::mapInfo(),
        &SealExpTreeInfo::mapInfo(),
        &SealExtraRowInfo::mapInfo(),
        &ArenaShopInfo::mapInfo(),
        &DacCheMinPriceInfo::mapInfo(),
        &TetFlowerActionInfo::mapInfo(),
        &TFlowerTimeLineReward::mapInfo(),
        &BuildingHelpInfo::mapInfo(),
        &QuestLineInfo::mapInfo(),
        &ChapterQuestLineInfo::mapInfo(),
        &ChapterQuestInfo::mapInfo(),
        &PayMilestoneEventInfo::mapInfo(),
        &ShopSealEventInfo::mapInfo(),
        &ChangeSkillGroupInfo::mapInfo(),
    };
    // The first call fills the array, which also creates those tables that no earlier lookup has
    // touched; they start without rows. Later calls skip that step and return a view of the same
    // pointers. The language runs this initialisation once even if several threads arrive
    // together, but that gives no protection to later changes of the rows. The span takes its
    // length from the array type, which follows from the initialiser, so a new entry needs no
    // count to be updated. The array must stay `static`, or the returned span would refer to
    // storage that ends with the call.
    return tables;
}

} // namespace velmor
