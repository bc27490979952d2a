/*
 * Works out the damage and hit points of one soldier as the table value plus the player's own
 * addition, raised once by the sum of the percentages. Damage takes a share from the kingdom, hit
 * points one from the season, and both take VIP and guild research.
 */
#include "state/rules/battle/SoldierStats.h"

#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/rules/Percent.h"
#include "state/rules/guild/GuildResearch.h"

namespace velmor::DataHelper {

namespace {

// Keeps the lookups below supplied with a row id when a type has no row at the asked level.
constexpr int FallbackSoldierDetailId = 17;
constexpr int HardySeason = 1;
constexpr int HardySeasonPercent = 15;
/// Guild research is numbered by soldier type for damage, and this much higher for hit points.
constexpr int GuildHitPointResearchOffset = 5;

int GuildBonus(const GuildModel* guild, int researchType)
{
    // Research is found in two steps, type to level and then both to a row id. No guild, no level
    // for the type or no such row each gives 0.
    if (!guild || !guild->ResearchLevels().Contains(researchType))
        return 0;
    const LMResearchInfo* research =
        LMResearchInfo::Find(FindLMRId(researchType, guild->ResearchLevels()[researchType]));
    return research ? research->Effect : 0;
}

} // namespace

int FindSoldierDetailId(int soldierId, int soldierLevel)
{
    const SoldierDetailInfo* detail = SoldierDetailInfo::FindLevel(soldierId, soldierLevel);
    return detail ? detail->id : FallbackSoldierDetailId;
}

int SoldierDmg(int soldierId, int soldierLevel, const ClientModel& client, const GuildModel* guild)
{
    const int base = SoldierDetailInfo::Get(FindSoldierDetailId(soldierId, soldierLevel)).Dmg +
                     client.BattleData().PackSoldierDmg()[soldierId];
    const int kingdom = client.KingdomInfo() ? client.KingdomInfo()->DamageBonusOf(soldierId) : 0;
    const int percent = client.GetVIPBonus(VipBonusId::SoldierDamage) + kingdom + GuildBonus(guild, soldierId);
    // The percentages are summed, not compounded: a base of 120 with 10, 5 and 5 percent becomes
    // 144.
    return static_cast<int>(base + PercentOf(base, percent));
}

int SoldierHP(int soldierId, int soldierLevel, const ClientModel& client, const GuildModel* guild)
{
    const int base = SoldierDetailInfo::Get(FindSoldierDetailId(soldierId, soldierLevel)).HP +
                     client.BattleData().PackSoldierHp()[soldierId];
    const int season = client.GameModel().Season() == HardySeason ? HardySeasonPercent : 0;
    // Soldier type 2 reads guild research 2 for damage but 7 here.
    const int percent = client.GetVIPBonus(VipBonusId::SoldierHitPoints) + season +
                        GuildBonus(guild, soldierId + GuildHitPointResearchOffset);
    return static_cast<int>(base + PercentOf(base, percent));
}

} // namespace velmor::DataHelper
