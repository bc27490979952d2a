#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/resources/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

class ArmyForceParams;
class FightingScript;
class GuildWarMapModel;
class HeroModel;
template <class T>
class SyncArrayObject;
template <class T>
class SyncMapPrimitive;
struct BuyLMCItemResponse;
struct GetTileResponse;
struct LMCMoveResponse;
struct LmcPullTopResponse;

/// All that differs between the two wars fought on the tile map: where the player's values live, which side is the
/// player's, which commands the requests use, the side icons and the notice queue. Every value is read live.
class GuildWarBattleDataSource {
public:
    using IntMap = SyncMapPrimitive<int>;

    virtual ~GuildWarBattleDataSource() = default;

    /// Moves whenever any of the values below may have changed.
    virtual int Version() const = 0;
    virtual int TeamId() const = 0;
    virtual bool ViewOnly() const = 0;
    virtual int CongHuan() const = 0;
    virtual int Strong() const = 0;
    virtual int Position() const = 0;
    /// Why the player is locked until `LockTo`: 0 killed, 1 moved, anything else another action.
    virtual int LastAction() const = 0;
    virtual int PeakCongHuan() const = 0;
    virtual std::int64_t LockTo() const = 0;
    /// 8 for none.
    virtual int Title() const = 0;
    virtual std::int64_t DiedAt() const = 0;
    virtual const ArmyForceParams& WarForce() const = 0;
    virtual const SyncArrayObject<HeroModel>& WarHeroes() const = 0;
    /// Shop id to purchases.
    virtual const IntMap& ResBoughtItems() const = 0;
    virtual const IntMap& CashBoughtItems() const = 0;
    /// Item id to the time from which it may be used again.
    virtual const IntMap& DelayItems() const = 0;
    /// The items that count in this war.
    virtual const IntMap& Items() const = 0;

    virtual void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) = 0;
    virtual void SetupBattleForce(int roomId, const ArmyForceParams& forcesData, Callback<bool> onResponse) = 0;
    virtual void UseItem(int itemId, const std::vector<int>& options, Callback<bool> onResponse) = 0;
    virtual void PullTop(int roomId, int guildId, int version, Callback<const LmcPullTopResponse&> onResponse) = 0;
    virtual void GetTile(int roomId, int tileId, int version, Callback<const GetTileResponse&> onResponse) = 0;
    virtual void MoveTile(int roomId, int tileId, bool isSkip, int skipCash,
                          Callback<const LMCMoveResponse&> onResponse) = 0;
    /// With `cash` above 0 the player may be asked first; a refusal calls nothing back.
    virtual void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) = 0;
    virtual void MakeMission(int roomId, int missionId, int tileId, Callback<bool> onResponse) = 0;

    virtual Sprite GetTeamAIcon(const GuildWarMapModel& battleData) const = 0;
    virtual Sprite GetTeamBIcon(const GuildWarMapModel& battleData) const = 0;
    /// Takes the oldest notice, or empties `msg`; returns how many still wait.
    virtual int PopBattleNotifyMsg(std::string& msg) = 0;
};

} // namespace velmor
