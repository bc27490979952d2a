#pragma once

#include "app/states/GameStates.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "data/ids/BuildingType.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "engine/Services.h"
#include "engine/Widgets.h"
#include "framework/net/NetTCPClient.h"
#include "framework/net/NetUDPClient.h"
#include "framework/ui/SceneDirector.h"
#include "sandbox/world/Progress.h"
#include "state/PlayerSession.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/requests/Connection.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>

/// Blind taps over the whole client. A feature that wants its own screens reached derives a player whose role
/// has what those screens need.
namespace velmor::random_taps {

// VELMOR_RANDOM_TAPS=20000 makes the long run; VELMOR_RANDOM_SEED=n replays one seed.
constexpr int ShortRunTaps = 300;
// Time away from the home after which the player gives up and starts the game again, as a tester would.
constexpr int ActionsBeforeRelaunch = 60;
constexpr size_t TrailLength = 25;
// Actions in a row that tapped nothing, after which the game counts as stuck.
constexpr int StuckAfterActions = 200;
/// How often a tap goes to what has not been tapped before, where the screen has any.
constexpr double CuriousShare = 0.8;
/// How often the player, finding nothing to tap, first waits for a screen that is still coming.
constexpr double PatientShare = 0.8;
/// How likely the screen's close control is to be picked, against any other place on it.
constexpr double ClosingWeight = 0.25;

inline int EnvironmentNumber(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// One run of a suite: its seed, and for a seed that once found a fault deep in a long run, the taps it takes to
/// get there again.
struct FixedSeed {
    constexpr FixedSeed(unsigned seed, int taps = 0) : seed(seed), taps(taps) {}

    unsigned seed;
    /// None for the suite's own length.
    int taps;
};

inline void PrintTo(const FixedSeed& fixed, std::ostream* out)
{
    *out << "seed " << fixed.seed;
    if (fixed.taps > 0)
        *out << " at " << fixed.taps << " taps";
}

/// What a player does who knows nothing of the game: taps whatever takes taps, presses back, drags, types
/// nonsense into fields and lets time pass, while the server now and then refuses, stalls or hangs up.
class RandomTaps : public Journey, public testing::WithParamInterface<FixedSeed> {
protected:
    RandomTaps() : random(Seed())
    {
        const auto record = server.Game().OnRequest;
        server.Game().OnRequest = [this, record](Command command, const MsgDecode& fields) {
            ++requests;
            record(command, fields);
        };
    }

    /// Where a player who came for some screens goes first, each time he is home from a launch.
    virtual void ArriveHome() {}
    /// Where on a control the finger lands. Its centre, unless a screen draws many places on one control.
    virtual Vector2 TapPoint(const Node& control) { return control.ScreenRect().Center(); }
    /// How many places one control stands for: a map of cells is many, and never tried out.
    virtual int PlacesIn(const Node&) const { return 1; }

    unsigned Seed() const { return GetParam().seed; }

    /// The seed's own length, else the suite's; VELMOR_RANDOM_TAPS overrides both.
    void Play(int suiteTaps = ShortRunTaps)
    {
        const int wantedTaps =
            EnvironmentNumber("VELMOR_RANDOM_TAPS", GetParam().taps > 0 ? GetParam().taps : suiteTaps);
        EnterHome();
        ArriveHome();
        int actions = 0;
        int actionsWithoutTap = 0;
        for (; taps < wantedTaps && !HasFailure(); ++actions) {
            const int tapsBefore = taps;
            try {
                Act();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what() << "\n" << Connections();
            }
            actionsWithoutTap = taps == tapsBefore ? actionsWithoutTap + 1 : 0;
            // A player who finds nothing to tap for this long is stuck: say so rather than wait for ever.
            if (actionsWithoutTap > StuckAfterActions) {
                ui.Shot(Format("failed/stuck-seed-{0}", Seed()));
                ADD_FAILURE() << Format(
                    "Nothing took a tap for {0} actions: the game is stuck on {1}, tutorial step {2}.\n{3}",
                    actionsWithoutTap, Join(ActiveLayouts(), ", "), Flow().PlayingTutorialStep(), Connections());
            }
            if (HasFailure())
                ADD_FAILURE() << Format("Seed {0}, action {1}. The last actions:\n{2}", Seed(), actions,
                                        Join(std::vector(trail.begin(), trail.end()), "\n"));
        }
        std::cout << Format("Seed {0}: {1} actions, {2} taps on {3} kinds of control, {4} back keys, {5} requests, "
                            "{6} server faults, {7} relaunches\n",
                            Seed(), actions, taps, tapped.size(), backKeys, requests, faults, relaunches);
        std::cout << Format("Seed {0} reached {1} layouts: {2}\n", Seed(), reached.size(),
                            Join(std::vector(reached.begin(), reached.end()), ", "));
        std::vector<std::string> tabs;
        for (const std::string& kind : tapped)
            if (kind.starts_with("'tab") || kind.starts_with("'toggle"))
                tabs.push_back(kind);
        std::cout << Format("Seed {0} tapped {1} tabs and toggles: {2}\n", Seed(), tabs.size(), Join(tabs, ", "));
    }

private:
    /// For a reply that never came: who is waiting for what.
    std::string Connections()
    {
        if (!Flow().Player().HasNetwork())
            return "No network.";
        const Connection& network = Flow().Player().Network();
        const NetClient& game = network.NetClient();
        const auto sent = server.Game().MessagesSent();
        return Format("Connecting {0}; services busy {1}; game connected {2}, sent {3}, received {4}, outstanding {5}, "
                      "held by the server {6}; chat connected {7}, outstanding {8}",
                      network.IsConnecting(), Services::Current().IsBusy(), game.Connected(),
                      sent ? std::to_string(*sent) : "-", game.MessagesReceived(), game.HasOutstandingReply(),
                      server.IsHoldingReply(), network.NetChatClient().Connected(),
                      network.NetChatClient().HasOutstandingReply());
    }

    enum class Fault { Refuse, RefuseAndHangUp, DropLinkAtNext, DropReply, Delay, DropLinksNow };

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    void Note(std::string what)
    {
        if (verbose)
            std::cout << what << "\n";
        trail.push_back(std::move(what));
        if (trail.size() > TrailLength)
            trail.pop_front();
    }

    void Act()
    {
        MaybeSpoilTheServer();
        if (ui.GetScene().IsQuitting() || awayFromHome > ActionsBeforeRelaunch) {
            Relaunch();
            return;
        }
        // Mostly the player waits for a screen that is still coming; now and then presses on regardless.
        if (Chance(PatientShare))
            WaitForSomethingToTap();
        const int roll = Below(100);
        if (roll < 8) {
            Note("back");
            ++backKeys;
            ui.PressBack();
        } else if (roll < 11) {
            DragSomewhere();
        } else if (roll < 14) {
            const double seconds = Chance(0.5) ? 2 : 90;
            Note(Format("wait {0} s", seconds));
            ui.Skip(seconds);
        } else {
            TapSomething();
        }
        ui.Step(1 + Below(12));
        NoteScreens();
        const auto state = Flow().States().CurrentState();
        const bool atHome = state == GameState::Home || state == GameState::Castle;
        awayFromHome = atHome ? 0 : awayFromHome + 1;
    }

    void WaitForSomethingToTap()
    {
        constexpr int LongestWaitFrames = 120;
        for (int frame = 0; frame < LongestWaitFrames && ui.Controls().empty(); ++frame)
            ui.Step();
    }

    void TapSomething()
    {
        const std::vector<Node> controls = ui.Controls();
        if (controls.empty()) {
            Note("nothing to tap");
            return;
        }
        for (const Node& control : controls)
            reached.insert(LayoutOf(control.Describe()));
        // Mostly the player is curious, and tries what has not been tried where there is any.
        std::vector<Node> untried;
        std::ranges::copy_if(controls, std::back_inserter(untried), [&](const Node& control) {
            return !ClosesTheScreen(control) && (!tried.contains(PlaceOf(control)) || PlacesIn(control) > 1);
        });
        const Node control = PickByPlace(!untried.empty() && Chance(CuriousShare) ? untried : controls);
        const std::string place = PlaceOf(control);
        Note("tap " + place);
        ++taps;
        tapped.insert(control.Describe());
        tried.insert(place);
        ui.TapAt(TapPoint(control));
        if (control && Input::Matches(control) && Input(control).IsInteractable())
            TypeInto(Input(control));
    }

    /// A curious player looks around a screen before closing it: by its title bar's close, or its own.
    static bool ClosesTheScreen(const Node& control)
    {
        const std::string kind = control.Describe();
        return kind.starts_with("'close' in TitleBar") || kind.starts_with("'buttonClose' in");
    }

    /// A place first, so that the rows of a long list do not crowd out the rest of the screen. The screen's close
    /// control is the least likely: a player mostly finishes what a screen offers before closing it.
    Node PickByPlace(const std::vector<Node>& controls)
    {
        std::map<std::string, std::vector<Node>> places;
        for (const Node& control : controls)
            places[PlaceOf(control)].push_back(control);
        std::vector<double> weights;
        for (const auto& [place, members] : places)
            weights.push_back(ClosesTheScreen(members.front()) ? ClosingWeight : PlacesIn(members.front()));
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
        const std::vector<Node>& place = std::next(places.begin(), static_cast<std::ptrdiff_t>(pick(random)))->second;
        return place[Below(static_cast<int>(place.size()))];
    }

    /// The control and the nearest part around it that is more than a bare Qt item: the seal's slot on a hero's
    /// page is not the helmet's, but the rows of a list are one place.
    static std::string PlaceOf(const Node& control)
    {
        std::string place = control.Describe();
        for (Node above = control.Parent(); above; above = above.Parent())
            if (const std::string name = above.Describe(); !name.starts_with("'QQuick"))
                return place + " at " + name;
        return place;
    }

    /// The screens open now, for those whose own layout holds no control but their title bar.
    std::vector<std::string> ActiveLayouts() const
    {
        std::vector<std::string> layouts;
        for (const Weak<UIController>& screen : GameUI::Instance().ActiveControllers())
            if (screen)
                layouts.push_back(LayoutOf(screen->GetNode().Describe()));
        return layouts;
    }

    /// Screens, and the tabs, rows and cells on them, whether or not they hold a control of their own.
    void NoteScreens()
    {
        for (const Weak<UIController>& screen : GameUI::Instance().ActiveControllers())
            if (screen)
                reached.insert(LayoutOf(screen->GetNode().Describe()));
        for (std::string& shown : ui.ShownControllers())
            reached.insert(std::move(shown));
    }

    /// "'buttonBuy' in ShopUI.qml" is in ShopUI; a layout's own root describes itself by its name.
    static std::string LayoutOf(const std::string& kind)
    {
        const size_t in = kind.rfind(" in ");
        std::string layout = kind.starts_with('\'') && in != std::string::npos ? kind.substr(in + 4) : kind;
        if (layout.ends_with(".qml"))
            layout.resize(layout.size() - 4);
        if (const size_t slash = layout.rfind('/'); slash != std::string::npos)
            layout.erase(0, slash + 1);
        return layout;
    }

    void TypeInto(const Input& input)
    {
        static const char* const texts[] = {
            "", "0", "7", "-50", "12.5k", "<color=red>9</color>", "99999999999", "Ærøskøbing 漢字", "1,000"};
        const char* text = texts[Below(std::size(texts))];
        Note(Format("type '{0}'", text));
        input.SetText(text);
        if (Chance(0.5))
            ui.PressEnter();
    }

    void DragSomewhere()
    {
        const Vector2 screen = ui.GetScene().Size();
        const auto point = [&] {
            return Vector2{static_cast<float>(Below(static_cast<int>(screen.x))),
                           static_cast<float>(Below(static_cast<int>(screen.y)))};
        };
        const Vector2 from = point(), to = point();
        Note(Format("drag {0},{1} to {2},{3}", from.x, from.y, to.x, to.y));
        ui.Drag(from, to);
    }

    void MaybeSpoilTheServer()
    {
        // One fault at a time: it waits for the next request, which may be long in coming.
        if (requests == requestsAtFault || !Chance(0.02))
            return;
        requestsAtFault = requests;
        ++faults;
        switch (static_cast<Fault>(Below(6))) {
        case Fault::Refuse:
            Note("the server refuses the next request");
            server.RefuseNext(7, "Not today.");
            break;
        case Fault::RefuseAndHangUp:
            Note("the server refuses the next request and hangs up");
            server.RefuseNext(1, "Go away.", true);
            break;
        case Fault::DropLinkAtNext:
            Note("the link drops at the next request");
            server.DropLinkAtNext();
            break;
        case Fault::DropReply:
            Note("the next reply is lost");
            server.DropNext();
            break;
        case Fault::Delay:
            Note("the next reply is slow");
            server.DelayNext(Chance(0.5) ? 3 : 40);
            break;
        case Fault::DropLinksNow:
            Note("the links drop");
            server.DropLinks();
            requestsAtFault = -1;
            break;
        }
    }

    /// Whatever the server says on the way in, the player answers and goes on.
    void Relaunch()
    {
        constexpr double LongestWayIn = 300;
        Note(Format("relaunch, from game state {0}{1}",
                    static_cast<int>(Flow().States().CurrentState().value_or(GameState::Init)),
                    ui.GetScene().IsQuitting() ? " after quitting" : ""));
        Restart();
        ++relaunches;
        bool roleAsked = false;
        ui.WaitUntil(
            [&] {
                if (Flow().States().CurrentState() == GameState::Home && !SceneDirector::IsRunningTransition())
                    return true;
                // A message may stand over the loading screen. After a refusal, the role is asked for again.
                if (Answer("MessageUI/buttonConfirm")) {
                    roleAsked = false;
                    return false;
                }
                if (ui.Shows("LoadingUI"))
                    return false;
                if (ui.Shows("CreateRoleUI") && !std::exchange(roleAsked, true)) {
                    // A reset account's old name may still be held.
                    Note("create a role");
                    Flow().NET_CreateRole(Format("Heron {0}", ++rolesCreated), 1, {});
                } else if (!Answer("RoleLoadUI/buttonPlay")) {
                    Answer("LoginUI/buttonPlay");
                }
                return false;
            },
            "the way back in", LongestWayIn);
        awayFromHome = 0;
        ArriveHome();
    }

    bool Answer(const char* path)
    {
        const Node shown = ui.Find(path);
        if (shown) {
            Note(Format("answer {0}", path));
            ui.TapAt(shown.ScreenRect().Center());
        }
        return static_cast<bool>(shown);
    }

    std::mt19937 random;
    std::deque<std::string> trail;
    int requests = 0;
    int requestsAtFault = 0;
    int awayFromHome = 0;
    int rolesCreated = 0;
    const bool verbose = EnvironmentNumber("VELMOR_RANDOM_VERBOSE", 0) != 0;
    int taps = 0;
    int backKeys = 0;
    int faults = 0;
    int relaunches = 0;
    std::set<std::string> tapped;
    /// Each control's place, once tapped: see `PlaceOf`.
    std::set<std::string> tried;
    /// The layouts that were on screen: the screens, tabs and cells the taps reached.
    std::set<std::string> reached;
};

template <size_t N>
std::vector<FixedSeed> ChosenSeeds(const FixedSeed (&seeds)[N])
{
    if (const int seed = EnvironmentNumber("VELMOR_RANDOM_SEED", 0))
        return {FixedSeed(static_cast<unsigned>(seed))};
    return {std::begin(seeds), std::end(seeds)};
}

} // namespace velmor::random_taps
