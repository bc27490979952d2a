#pragma once

#include "framework/sync/SyncMapSyncObject.h"
#include "state/requests/SuccessResponse.h"

namespace velmor {

class ArenaTopElement;
class CLMoveInfo;
class CoLoaSessionModel;
class GuildModel;
class WarriorModel;

using CLMoves = SyncMapSyncObject<CLMoveInfo>;

struct CLFetchRegisterDataResponse : SuccessResponse {
    int SessionId = 0;
    /// Each holds a start and an end, in Unix seconds.
    std::vector<int64_t> StartTime;
    std::vector<int64_t> RegisterTime;
    Ref<GuildModel> OwnerGuild;
    std::vector<Ref<GuildModel>> RegisteredGuilds;
    Ref<GuildModel> MyGuild;
    std::vector<int> Hours;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct CLGetMapResponse : SuccessResponse {
    /// Applies `Data` and forgets it, so that a kept step is never applied twice.
    void SyncMap(CoLoaSessionModel& model);

    /// A change to the model that the session holds. It points into this message, and may be null.
    const MsgDecode* Data = nullptr;
    Ref<CLMoves> MoveInfo;
    std::vector<int> DecHpOfCastle;
    int MoveStep = 0;
    Ref<CLMoves> NextMoveInfo;
    int NextStepAt = 0;
    bool NextStepIsAttacker = false;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct CLListDuPhongResponse : SuccessResponse {
    std::vector<Ref<WarriorModel>> ListWarriors;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct CLPullTopResponse : SuccessResponse {
    /// Most power first.
    std::vector<Ref<ArenaTopElement>> TopData;
    int Version = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct CLNotifyOwnerResponse : SuccessResponse {
    int CoLoaFlagIcon = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
