#include "base/Format.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/Connection.h"
#include "support/ui/Journey.h"

#include <climits>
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

/// The end of the role's loading names the citadel's holder by its flag and guild; a server may name any.
class HostileRoleLoadEnd : public Journey, public testing::WithParamInterface<int> {};

TEST_P(HostileRoleLoadEnd, TheCitadelShowsAnyHoldersFlag)
{
    server.EditNewRoles([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    EnterHome();
    server.Push(Command::RoleLoadEnd, FBEncode().addInt(1, GetParam()).addInt(2, 5));
    ui.Wait(1);
    // The home draws itself again once a dialog above it has closed.
    ui.Tap("HomeUI/buttonSystem");
    ui.WaitFor("SystemUI/buttonReset");
    ui.CloseWithBack(Dialogs);
    ui.Wait(1);
    ui.ExpectTidy("the home");
    ui.Shot(Format("app/hostile/citadel-{0}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Flags, HostileRoleLoadEnd, testing::Values(-5, 0, 999, INT_MAX));

/// The login's reply as the sandbox writes it, but for what a server may fill with anything.
struct LoginFields {
    int64_t Time = 0;
    std::string UserId;
    std::string RoleId;
    std::string Session;
    int64_t LockTo = 0;
    int Version = 1;
    bool NewVersion = false;

    FBEncode Encode() const
    {
        return FBEncode()
            .addLong(0, Time - MsgDecode::ServerEpoch)
            .addString(1, UserId)
            .addString(2, RoleId)
            .addString(3, Session)
            .addLong(4, LockTo)
            .addInt(5, Version)
            .addBoolean(6, NewVersion)
            .addBoolean(7, false);
    }
};

struct LoginReply {
    const char* Name;
    std::function<void(LoginFields&)> Spoil;
};

void PrintTo(const LoginReply& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileLoginReply : public Journey, public testing::WithParamInterface<LoginReply> {};

TEST_P(HostileLoginReply, TheWayInEndsAtTheHomeOrAtTheLoginScreen)
{
    EnterHome();
    LoginFields fields{.UserId = Client().IndexModel().UserId(),
                       .RoleId = RoleName,
                       .Session = Flow().Player().Network().NetSession().Value()};
    Restart();
    fields.Time = Client().ServerNow();
    GetParam().Spoil(fields);
    server.ReplyNextWith(Command::Login, fields.Encode());
    // A notice or an offer on the way is answered as a player would: with its OK, or by going on without it.
    const auto arrived = [this] {
        return ui.Shows("MessageUI/buttonConfirm") || ui.Shows("MessageActionUI") ||
               (!ui.Shows("LoadingUI") && (ui.Shows("RoleLoadUI/buttonPlay") || ui.Shows("LoginUI/buttonPlay")));
    };
    for (int answered = 0; answered < 3; ++answered) {
        ui.WaitUntil(arrived, "the role's card, the login screen or a notice");
        ui.Wait(0.5);
        ui.ExpectTidy("the way in");
        ui.Shot(Format("app/hostile/login-{0}-{1}", GetParam().Name, answered));
        if (ui.Shows("MessageUI/buttonConfirm"))
            ui.Tap("MessageUI/buttonConfirm");
        else if (ui.Shows("MessageActionUI"))
            ui.PressBack();
        else
            break;
        ui.Wait(1);
    }
    if (ui.Shows("RoleLoadUI/buttonPlay")) {
        ResumeToHome();
        ui.Wait(1);
        ui.ExpectTidy("the home");
    }
}

const LoginReply LoginReplies[] = {
    {"UserIdLong", [](LoginFields& f) { f.UserId = std::string(400, 'W'); }},
    {"UserIdOfMarkup", [](LoginFields& f) { f.UserId = "<size=200>id</size><img src=\"http://127.0.0.1/\">"; }},
    {"UserIdEmpty", [](LoginFields& f) { f.UserId.clear(); }},
    {"RoleIdLong", [](LoginFields& f) { f.RoleId = std::string(400, 'W'); }},
    {"SessionEmpty", [](LoginFields& f) { f.Session.clear(); }},
    {"LockedFarAhead", [](LoginFields& f) { f.LockTo = 4'000'000'000LL; }},
    {"VersionHuge",
     [](LoginFields& f) {
         f.Version = INT_MAX;
         f.NewVersion = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileLoginReply, testing::ValuesIn(LoginReplies),
                         [](const testing::TestParamInfo<LoginReply>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
