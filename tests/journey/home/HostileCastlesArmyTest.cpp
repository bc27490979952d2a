/*
 * Sends one spoilt set of the player's own values per case, then walks through the barracks and
 * the academy, checking that their dialogs stay tidy and show nothing negative. A case pairs a
 * name with a function that builds its keys from the server's time. The test pushes those keys as
 * the Game part of the records, with no castle record beside them. The home is entered before the
 * clock is read and the keys are pushed, and the castle must be open before Tour, which taps plots
 * on its screen.
 */
#include "HostileCastlesTour.h"

namespace velmor {
namespace {

/// The player's army and research as a careless server syncs them, by the keys of the player's own values.
struct ArmyCase {
    const char* Name;
    // Called inside the test body, so a time built from now is relative to the moment of the push
    // and not to program start.
    std::function<HostileKeys(int64_t now)> Keys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
// dumping its bytes.
void PrintTo(const ArmyCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileArmyAndResearch : public HostileCastlesTour, public testing::WithParamInterface<ArmyCase> {
protected:
    /// The barracks and the academy, each control of theirs and of what those open.
    void Tour(BuildingType type)
    {
        Spoil();
        ui.Tap(Format("CastleBuildingsDetail/plot{0}", type));
        ui.WaitFor("BuildingUI/buttonClose");
        ui.ExpectTidy("the building");
        ExpectNoNegative("BuildingUI");
        // The case name and the building type are both in the path, so the two tours of a case
        // don't overwrite each other's picture.
        ui.Shot(Format("home/hostile/army-{0}-{1}", GetParam().Name, type));
        TapAll("BuildingUI", 3);
        ui.CloseWithBack(CastleDialogs, "BuildingUI");
        if (type == BuildingType::Barracks)
            TourBarracks();
        // The next Tour begins by tapping a plot of CastleBuildingsDetail, so the dialogs have to
        // be gone by then.
        ui.CloseWithBack(CastleDialogs);
    }

    /// Recruiting each kind, and raising the morale.
    void TourBarracks()
    {
        const auto open = [&](const std::string& control, const std::string& dialog) {
            Spoil();
            if (!ui.Takes(control))
                return;
            ui.Tap(control);
            // A fixed pause rather than a wait for the dialog, because for some kinds a different
            // prompt comes up instead.
            ui.Wait(0.5);
            ui.ExpectTidy(control);
            // A kind not yet researched asks first.
            if (!ui.Shows(dialog)) {
                ui.CloseWithBack(CastleDialogs, "BuildingUI");
                return;
            }
            ExpectNoNegative(dialog);
            TapAll(dialog);
            ui.CloseWithBack(CastleDialogs, "BuildingUI");
        };
        ui.Tap("BarrackUI/toggleMobinh");
        for (int cell = 0; cell < 5; ++cell)
            open(Format("BarrackUI/BarrackSoldierCell[{0}]/buttonRecruit", cell), "BarrackRecruitSoldierUI");
        ui.Tap("BarrackUI/toggleLuyenbinh");
        open("BarrackUI/buttonTrain", "BarrackIncreaseMoraleUI");
    }
};

TEST_P(HostileArmyAndResearch, TheBarracksAndTheAcademyStayWhole)
{
    EnterHome();
    Push({.Game = GetParam().Keys(Client().ServerNow())});
    ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
    WaitForState(GameState::Castle);
    Tour(BuildingType::Barracks);
    Tour(BuildingType::Academy);
}

constexpr int UnknownResearch = 9'999;

const ArmyCase ArmyCases[] = {
    {"MoraleNegative",
     [](int64_t) {
         // Only this key is sent: AddTo turns it into addInt(7, -30), and the other maps stay
         // empty and add nothing.
         return HostileKeys{.Ints = {{7, -30}}};
     }},
    {"MoraleHuge",
     [](int64_t) {
         return HostileKeys{.Ints = {{7, Huge}}};
     }},
    {"SoldiersNegative",
     [](int64_t) {
         return HostileKeys{.LongArrays = {{17, {-5, -5, -5, -5, -5, -5}}}};
     }},
    // The peasants are the home's resource bar's to show.
    {"SoldiersHuge",
     [](int64_t) {
         return HostileKeys{.LongArrays = {{17, {0, Huge, 0, 0, 0, 0}}}};
     }},
    {"SoldiersEmpty",
     [](int64_t) {
         // The map still has one entry, so key 17 is sent with an array of no elements, which
         // differs from leaving the key out.
         return HostileKeys{.LongArrays = {{17, {}}}};
     }},
    {"RecruitingEndsFarAhead",
     [](int64_t) {
         return HostileKeys{.Arrays = {{23, {Huge, Huge, Huge, Huge, Huge, Huge}}}};
     }},
    {"RecruitingEndsFarBack",
     [](int64_t) {
         return HostileKeys{.Arrays = {{23, {-Huge, -Huge, -Huge, -Huge, -Huge, -Huge}}}};
     }},
    {"RecruitingEmpty",
     [](int64_t) {
         return HostileKeys{.Arrays = {{23, {}}}};
     }},
    {"ResearchUnknown",
     [](int64_t now) {
         // Maps hold int values, so the 64-bit time is narrowed before 600 is added. The unknown
         // id stands in both maps, 26 and 28.
         return HostileKeys{
             .Maps = {{26, {{UnknownResearch, 1}, {-1, 1}}}, {28, {{UnknownResearch, static_cast<int>(now) + 600}}}}};
     }},
    {"ResearchEndsFarAhead",
     [](int64_t) {
         return HostileKeys{.Maps = {{28, {{501, Huge}}}}};
     }},
    {"ResearchEndsFarBack",
     [](int64_t) {
         return HostileKeys{.Maps = {{28, {{501, -Huge}}}}};
     }},
    {"ResearchLevelsUnknown",
     [](int64_t) {
         return HostileKeys{.Maps = {{26, {{501, Huge}, {101, -3}}}}};
     }},
    {"NoResearchSlots",
     [](int64_t) {
         return HostileKeys{.Ints = {{29, 0}}};
     }},
    {"ResearchSlotsNegative",
     [](int64_t) {
         return HostileKeys{.Ints = {{29, -2}}};
     }},
    {"ResearchSlotsHuge",
     [](int64_t) {
         return HostileKeys{.Ints = {{29, Huge}}};
     }},
    {"ResearchEffectsOutOfRange",
     [](int64_t) {
         return HostileKeys{.Maps = {{31, {{1, -500}, {2, Huge}, {99, 40}}}}};
     }},
};

// The name becomes the last part of the test's name, as in
// TheBarracksAndTheAcademyStayWhole/MoraleHuge, so case names must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Cases, HostileArmyAndResearch, testing::ValuesIn(ArmyCases),
                         [](const testing::TestParamInfo<ArmyCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
