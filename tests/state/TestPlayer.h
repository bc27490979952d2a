#pragma once

#include "engine/core/Clock.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace velmor {

/// A player who owns nothing, in a realm without rows. Everything reaches the player as sync data.
class TestPlayer : public ::testing::Test {
protected:
    struct Hero {
        int Strength = 0;
        int Intelligence = 0;
        int Agility = 0;
        int Soldiers = 0;
        int Skill = 0;
        int SkillLevel = 0;
        int Proficiency = 100;
    };

    TestPlayer();
    ~TestPlayer() override;

    void Sync(const FBEncode& element) { client.NetSync(MsgDecode(element)); }
    static FBEncode Game() { return SyncElement(ClientModel::PROP_GAME); }
    static FBEncode Battle() { return SyncElement(ClientModel::PROP_BATTLE); }

    void SetResearchEffect(int effect, int percent);
    void SetVipBonus(VipBonusId bonus, int percent);
    void JoinKingdom(int id);
    Ref<HeroModel> AddHero(int id, const Hero& hero);
    /// `land` is that of the farm, the workshop, the training group and the house alike.
    CastleModel& AddCastle(int id, int popularity = 100, int64_t land = 0);
    /// Level 1, its production settled now.
    void Build(int castleId, BuildingType type, int staff = 0, int64_t workers = 0);
    void SyncCastle(const FBEncode& castle);
    void SyncHero(const FBEncode& hero);

    ManualClock clock;
    ClientModel client{clock};
};

} // namespace velmor
