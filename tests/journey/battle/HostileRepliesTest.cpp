/*
 * Drives one campaign attack per case through the real screens while the server answers it with a
 * spoilt or empty reply. The fixture turns the case into that reply, either from ready-made fields
 * or by spoiling a copy of a stored fight and writing its script. The test queues the reply before
 * it confirms the attack, then checks the result, the report behind it and the way back to the
 * castle.
 */
#include "BattleJourney.h"
#include "framework/net/codec/FBEncode.h"
#include "sandbox/world/BattleScript.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Cinderkeep = 16;

/// An attack's reply carries the fight's script; a server may send any, or none.
struct AttackReply {
    const char* Name;
    /// Spoils a stored fight, whose script then makes the reply.
    std::function<void(sandbox::Fight&)> Spoil;
    /// Or the reply's own fields.
    std::function<FBEncode()> Fields;
};

void PrintTo(const AttackReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

class HostileCampaignReply : public BattleJourney, public testing::WithParamInterface<AttackReply> {
protected:
    FBEncode Reply()
    {
        // Cases with Fields leave Spoil empty, and calling an empty std::function throws, so this
        // return has to come first.
        if (GetParam().Fields)
            return GetParam().Fields();
        // Works on a copy, so the stored fight stays as it was; the sandbox must hold at least one
        // fight.
        sandbox::Fight fight = Records().Fights.begin()->second;
        fight.Type = sandbox::Fight::CampaignType;
        GetParam().Spoil(fight);
        return FBEncode().addObject(0, sandbox::ScriptOf(fight, true));
    }
};

TEST_P(HostileCampaignReply, TheResultShowsWhatItCanAndLeadsBack)
{
    EnterHome();
    OpenCampaignForce(Cinderkeep);
    ui.Tap("heroSelectList/HeroSelectCell[1]");
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    // Queued before the tap, since the tap sends the command that this answers.
    server.ReplyNextWith(Command::PvECampaign, Reply());
    ui.Tap("SetupAttackUI/buttonConfirm");
    ui.Wait(3);
    ui.Shot(Format("battle/hostile/campaign-{0}", GetParam().Name));
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    if (ui.Shows("BattleRewardUI/objSpoils")) {
        // A reward of {1, -5} printed as it came would read -5 and match here.
        EXPECT_THAT(ui.Read("BattleRewardUI/objSpoils"), testing::Not(testing::ContainsRegex("-[0-9]")))
            << "nothing taken shows as a loss";
        // The {-1, 3} reward is the one that could print +3; asking for a space or the end after
        // it lets +30 pass.
        EXPECT_THAT(ui.Read("BattleRewardUI/objSpoils"), testing::Not(testing::ContainsRegex("\\+3( |$)")))
            << "nor as a tile of no kind";
    }
    if (ui.Shows("BattleRewardUI")) {
        TapToOpen("BattleRewardUI/buttonReport", "BattleReportUI");
        const std::vector<std::string> reportFaults = ui.Audit();
        EXPECT_TRUE(reportFaults.empty()) << testing::PrintToString(reportFaults);
        ui.Tap("BattleReportUI/buttonClose");
        ui.Wait(1);
    }
    // How many dialogs are left depends on the case, so back is pressed at most four times and
    // stops once the castle shows.
    for (int tries = 0; tries < 4 && !ui.Shows("CastleInprogressDetail"); ++tries) {
        ui.PressBack();
        ui.Wait(1);
    }
    EXPECT_TRUE(ui.Shows("CastleInprogressDetail")) << "back at the castle";
}

using sandbox::Fight;

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCampaignReply,
    testing::Values(AttackReply{"NoScript", {}, [] { return FBEncode(); }},
                    AttackReply{"AnEmptyScript", {}, [] { return FBEncode().addObject(0, FBEncode()); }},
                    AttackReply{"HeroesUnknown",
                                [](Fight& f) {
                                    // Hero 12 becomes 90012 in the records and in the troops
                                    // alike, so the two still agree with each other; an empty
                                    // troop or one without a hero is left alone.
                                    for (auto* side : {&f.Attacker, &f.Defender}) {
                                        for (sandbox::FightHero& hero : side->Heroes)
                                            hero.Id += 90'000;
                                        for (sandbox::FightTroop& troop : side->Troops)
                                            if (!troop.empty() && troop[0] > 0)
                                                troop[0] += 90'000;
                                    }
                                }},
                    AttackReply{"RewardsSpoilt",
                                [](Fight& f) {
                                    f.AttackerReward.Resources = {{999, 5}, {1, -5}, {2, INT_MAX}, {-1, 3}};
                                    f.AttackerReward.Heroes = {{99'999, 10, 0}, {1, -10, -1}, {2, INT_MAX, -5}};
                                }},
                    AttackReply{"MapUnknown", [](Fight& f) { f.MapId = 999; }}),
    [](const testing::TestParamInfo<AttackReply>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
