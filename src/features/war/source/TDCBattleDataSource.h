/*
 * Declares the battle data source of this war: the value getters, team icons, script pull and
 * notify messages are overridden here, while the other requests come from the base class, steered
 * by the commands given at construction. Getters that return references hand out parts of the
 * session's client model, so a caller must not hold them past a logout.
 */
#pragma once

#include "features/war/source/WarRequestsDataSource.h"

namespace velmor {

/// The DovavOzu war between teams of a match: the player's values, items included, are those of the war's own
/// model.
class TDCBattleDataSource final : public WarRequestsDataSource {
public:
    explicit TDCBattleDataSource(PlayerSession& session);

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
    const ArmyForceParams& WarForce() const override;
    const SyncArrayObject<HeroModel>& WarHeroes() const override;
    const IntMap& ResBoughtItems() const override;
    const IntMap& CashBoughtItems() const override;
    const IntMap& DelayItems() const override;
    const IntMap& Items() const override;

    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override;
    Sprite GetTeamAIcon(const GuildWarMapModel& battleData) const override;
    Sprite GetTeamBIcon(const GuildWarMapModel& battleData) const override;
    // The text comes back through `msg`; the number is the session's own result, passed on
    // unchanged.
    int PopBattleNotifyMsg(std::string& msg) override;
};

} // namespace velmor
