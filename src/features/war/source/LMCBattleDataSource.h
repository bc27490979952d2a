/*
 * Declares the data source for the war between two guilds, which lets the tile map run this war
 * through the common interface. It overrides the getters, the script request, the icons and the
 * notice queue, and inherits the other requests from WarRequestsDataSource.
 */
#pragma once

#include "features/war/source/WarRequestsDataSource.h"

namespace velmor {

/// The alliance war between two guilds: the player's values are those of the battle model, the items those of the
/// general inventory.
class LMCBattleDataSource final : public WarRequestsDataSource {
public:
    // Explicit, so that a session is not turned into a data source by accident.
    explicit LMCBattleDataSource(PlayerSession& session);

    int Version() const override;
    int TeamId() const override;
    bool ViewOnly() const override;
    int CongHuan() const override;
    int Strong() const override;
    int Position() const override;
    int LastAction() const override;
    int PeakCongHuan() const override;
    std::int64_t LockTo() const override;
    int Title() const override;
    std::int64_t DiedAt() const override;
    // This getter and those for heroes, purchases, delays and items return references, not copies.
    const ArmyForceParams& WarForce() const override;
    const SyncArrayObject<HeroModel>& WarHeroes() const override;
    const IntMap& ResBoughtItems() const override;
    const IntMap& CashBoughtItems() const override;
    const IntMap& DelayItems() const override;
    const IntMap& Items() const override;

    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override;
    Sprite GetTeamAIcon(const GuildWarMapModel& battleData) const override;
    Sprite GetTeamBIcon(const GuildWarMapModel& battleData) const override;
    int PopBattleNotifyMsg(std::string& msg) override;
};

} // namespace velmor
