#include "base/Format.h"
#include "support/ui/Journey.h"

#include <functional>

namespace velmor {
namespace {

constexpr const char* Dialogs[] = {"MessageUI", "MessageActionUI", "InfoUI",
                                   "SystemUI",  "GameGuideUI",     "NotiSettingsUI"};

struct RoleCase {
    const char* Name;
    TestSandbox::Change Spoil;
};

void PrintTo(const RoleCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// A stored role that the server sends outside the realm's tables, met again through the role's card at the next
/// launch. Neither the card, the home nor the profile may throw, log an error or draw outside its frame.
class HostileWayIn : public Journey, public testing::WithParamInterface<RoleCase> {};

TEST_P(HostileWayIn, TheRolesCardTheHomeAndTheProfileStayWhole)
{
    EnterHome();
    server.Edit(GetParam().Spoil);
    Restart();
    ui.WaitFor("RoleLoadUI/buttonPlay");
    ui.ExpectTidy("the role's card");
    ui.Shot(Format("app/hostile/role-{0}", GetParam().Name));
    ResumeToHome();
    ui.Wait(1);
    ui.ExpectTidy("the home");
    ui.Shot(Format("app/hostile/home-{0}", GetParam().Name));
    ui.Tap("HomeUI/buttonSystem");
    ui.WaitFor("SystemUI/warlordTitle");
    ui.ExpectTidy("the profile");
    ui.Shot(Format("app/hostile/profile-{0}", GetParam().Name));
    EXPECT_FALSE(ui.Read("SystemUI/leaderName").empty()) << "the leader reads as someone, or as unknown";
    ui.TapEachAndClose(PathsIn("SystemUI", {"buttonGloryHelp", "buttonAssignTitle"}), Dialogs, "SystemUI");
    ui.CloseWithBack(Dialogs);
}

const RoleCase RoleCases[] = {
    {"WarlordUnknown", [](sandbox::Role& role) { role.Warlord = 99'999; }},
    {"WarlordNone", [](sandbox::Role& role) { role.Warlord = 0; }},
    {"NameLong", [](sandbox::Role& role) { role.Name = std::string(400, 'W'); }},
    {"NameOfMarkup", [](sandbox::Role& role) { role.Name = "<size=200>Grand</size> <color=#ff0000>lord</color>"; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileWayIn, testing::ValuesIn(RoleCases),
                         [](const testing::TestParamInfo<RoleCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
