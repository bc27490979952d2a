/*
 * Checks that fights between other players can be watched and end the way the war's log tells it.
 * The first test builds fights with a given winner and replays them. The second lets the war run
 * until such a fight is logged, then pulls its script by the logged id and compares names and
 * result with the log.
 */
#include "sandbox/world/WatchedFights.h"
#include "SandboxPlayer.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/Role.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/player/IndexModel.h"
#include "state/models/war/LMCLog.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class WatchedFights : public SandboxTest {
protected:
    WatchedFights() { Join(); }

    /// The script that the server serves, or null after a refusal.
    Ref<FightingScript> Pull(int scriptId, int roomId)
    {
        Ref<FightingScript> script;
        bool answered = false;
        error.clear();
        Session().NET_LMCPullScript(scriptId, roomId, Owned([&](Ref<FightingScript> reply) {
                                        script = std::move(reply);
                                        answered = true;
                                    }));
        Until([&] {
            if (!Me().Dialogs.ServerErrors.empty())
                error = Me().Dialogs.ConfirmServerError().Message;
            return answered || !error.empty();
        });
        return script;
    }
};

TEST_F(WatchedFights, AFightEndsAsItsLogSays)
{
    Edit([](sandbox::Role& role) {
        // Twelve ids with each side winning make 24 fights. The last arguments, id and id * 7,
        // differ for every id from 1 to 12, so the two sides aren't invented from the same number.
        for (const bool attackerWon : {true, false})
            for (int id = 1; id <= 12; ++id) {
                const sandbox::Fight fight =
                    sandbox::WatchedFight(id, 0, sandbox::InventedSide(role, "0", "Corvin", 62, id),
                                          sandbox::InventedSide(role, "0", "Odrin", 61, id * 7), attackerWon);
                EXPECT_EQ(fight.AttackerWon, attackerWon) << "fight " << id;
                // The winner stored in the fight isn't enough: playing the script through must
                // lead to the same one.
                EXPECT_EQ(sandbox::FightOut(fight).AttackerWon, attackerWon) << "fight " << id << ", as replayed";
                EXPECT_EQ(fight.Attacker.Name, "Corvin");
                EXPECT_EQ(fight.Defender.GuildId, 61);
            }
    });
}

TEST_F(WatchedFights, TheWarMapsOtherPlayersFightsAreServedAsTheyWereLogged)
{
    sandbox::WarMapLog logged;
    int roomId = 0;
    // Gives the war up to 60 steps of 4 seconds, 240 in all, and stops at the first step that
    // yields a fight. An id of 0 means none was found yet.
    for (int step = 0; step < 60 && logged.AtkScriptId == 0; ++step) {
        Pass(4);
        Edit([&](sandbox::Role& role) {
            roomId = role.Wars->Guild.RoomId;
            // Entries run from old to new and the loop doesn't break, so the latest suitable fight
            // is kept. Attacks by the player himself are passed over.
            for (const sandbox::WarMapLog& log : role.Wars->Guild.Logs)
                if (log.AtkName != role.Name && log.AtkScriptId > 0)
                    logged = log;
        });
    }
    ASSERT_GT(logged.AtkScriptId, 0) << "the other players never fought";
    EXPECT_EQ(logged.DefScriptId, logged.AtkScriptId);

    const Ref<FightingScript> script = Pull(logged.AtkScriptId, roomId);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->AttakerInfo().RoleId(), logged.AtkName);
    EXPECT_EQ(script->DefenderInfo().RoleId(), logged.DefName);
    EXPECT_EQ(script->IsWin(), logged.AtkText == LMCLog::AttackWon);

    // An id without a fight gives null, and Pull leaves the reason in error.
    EXPECT_FALSE(Pull(999'999, roomId));
    EXPECT_THAT(error, HasSubstr("no such battle"));
}

} // namespace
} // namespace velmor
