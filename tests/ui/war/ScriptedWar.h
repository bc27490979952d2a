/*
 * Implements the data sources of the war panels in one object, so a test can pass it wherever a
 * panel asks for one of them. Panels read the public fields through the getters, while requests
 * for scripts, rankings and purchases are stored with their callbacks until the test invokes them.
 * The other requests are dropped and their callbacks never run. Nothing changes by itself: after a
 * purchase the test must adjust counts and merit on its own.
 */
#pragma once

#include "features/war/source/GuildWarBattleDataSource.h"
#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarResponses.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"

#include <deque>
#include <string>
#include <vector>

namespace velmor {

/// A war that a test scripts: its values are set by hand, its requests are recorded and answered when the test says.
class ScriptedWar final : public GuildWarBattleDataSource,
                          public GuildWarShopDataSource,
                          public GuildWarLogsDataSource,
                          public BattleNotifyMsgDataSource,
                          public Owner {
public:
    // version is the one the caller already holds for that guild, 0 if it has fetched nothing yet.
    struct TopPull {
        int roomId, guildId, version;
        Callback<const LmcPullTopResponse&> reply;
    };
    // cash is the price of the whole order, not of one piece, and 0 marks an order paid with the
    // resource.
    struct Purchase {
        int shopId, quantity, cash;
        Callback<const BuyLMCItemResponse&> reply;
    };
    // A test passes null to reply to play a failed pull.
    struct ScriptPull {
        int scriptId, roomId;
        Callback<Ref<FightingScript>> reply;
    };

    // Encodes the entries as map field 0 and syncs from the decoded object, so the counts take the
    // route of a real message. Keys are item or shop ids, and negative counts can be set too.
    static void SetCounts(SyncMapPrimitive<int>& map, const FBEncode::Entries<int>& entries)
    {
        map.Sync(MsgDecode(FBEncode().addMapInt(0, entries)).getObject(0));
    }

    // Getters that return a constant cannot be scripted; a test that needs one to vary has to give
    // it a field, as teamId and merit have.
    int Version() const override { return 0; }
    int TeamId() const override { return teamId; }
    bool ViewOnly() const override { return false; }
    int CongHuan() const override { return merit; }
    int Strong() const override { return 0; }
    int Position() const override { return 0; }
    int LastAction() const override { return 0; }
    // The peak follows the current merit, so the two never differ here.
    int PeakCongHuan() const override { return merit; }
    std::int64_t LockTo() const override { return 0; }
    int Title() const override { return 8; }
    std::int64_t DiedAt() const override { return 0; }
    // This getter and those below return references to the members, so a test may change them
    // while a panel is open, and this object must outlive whoever keeps such a reference.
    const ArmyForceParams& WarForce() const override { return force; }
    const SyncArrayObject<HeroModel>& WarHeroes() const override { return heroes; }
    const IntMap& ResBoughtItems() const override { return resBought; }
    const IntMap& CashBoughtItems() const override { return cashBought; }
    const IntMap& DelayItems() const override { return delays; }
    const IntMap& Items() const override { return items; }

    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override
    {
        scriptPulls.push_back({scriptId, roomId, std::move(onResponse)});
    }
    // Code that waits for this answer waits forever, since the callback is neither stored nor
    // called.
    void SetupBattleForce(int, const ArmyForceParams&, Callback<bool>) override {}
    void UseItem(int, const std::vector<int>&, Callback<bool>) override {}
    void PullTop(int roomId, int guildId, int version, Callback<const LmcPullTopResponse&> onResponse) override
    {
        topPulls.push_back({roomId, guildId, version, std::move(onResponse)});
    }
    void GetTile(int, int, int, Callback<const GetTileResponse&>) override {}
    void MoveTile(int, int, bool, int, Callback<const LMCMoveResponse&>) override {}
    void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) override
    {
        purchases.push_back({shopId, quantity, cash, std::move(onResponse)});
    }
    void MakeMission(int, int, int, Callback<bool>) override {}
    Sprite GetTeamAIcon(const GuildWarMapModel& map) const override
    {
        return VelmorAssets::GetGuildIcon(map.TeamAIcon());
    }
    Sprite GetTeamBIcon(const GuildWarMapModel& map) const override
    {
        return VelmorAssets::GetGuildIcon(map.TeamBIcon());
    }
    // Returns how many notices remain after the one handed out. Three queued notices give 2, 1 and
    // 0, and a further call gives 0 again with an empty msg. The last notice and an empty queue
    // therefore differ only in the text, and a notice with no text would read as none.
    int PopBattleNotifyMsg(std::string& msg) override
    {
        msg.clear();
        if (notices.empty())
            return 0;
        msg = std::move(notices.front());
        notices.pop_front();
        return static_cast<int>(notices.size());
    }

    /// Members with these names, in the order given, each with that many points.
    static LmcPullTopResponse Top(const std::vector<std::pair<std::string, int>>& members, int version)
    {
        LmcPullTopResponse reply;
        // Status 0 means success; a test that wants a refusal sets another value.
        reply.NetMsg.Status = 0;
        for (const auto& [name, points] : members) {
            Ref<GuildMember> member(MakeModel<GuildMember>());
            // Points fill field 8 and, times 1000, the power in field 7: a member with 90 points
            // has a power of 90,000. The id is derived from the name, so equal names give equal
            // ids.
            member->Sync(MsgDecode(FBEncode()
                                       .addString(1, name + "-id")
                                       .addString(2, name)
                                       .addInt(7, 1000 * points)
                                       .addInt(8, points)
                                       .addInt(9, 2)));
            reply.TopData.push_back(member);
        }
        // An empty member list together with the version the caller already holds plays the answer
        // "unchanged".
        reply.Version = version;
        return reply;
    }

    int teamId = 0;
    int merit = 0;
    ArmyForceParams force;
    SyncArrayObject<HeroModel> heroes;
    IntMap resBought, cashBought, delays, items;
    // The front is handed out next, so a test appends at the back, even while a banner is running.
    std::deque<std::string> notices;
    // The records stay in call order and are not removed when answered, so an index keeps naming
    // the same request throughout a test.
    std::vector<TopPull> topPulls;
    std::vector<Purchase> purchases;
    std::vector<ScriptPull> scriptPulls;
};

} // namespace velmor
