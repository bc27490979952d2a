/*
 * Checks how a tutorial finds a control to point at and how it listens to it. ResolveClickTarget
 * turns a table kind, its parameters and a kingdom id into a node, an arrow and a state; ClickHook
 * then attaches to such a node and reports its use. Every test works on the same probe screen,
 * whose nodes are looked up by id, and drives it with real taps at screen positions.
 */
#include "shell/tutorial/ClickTargets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"
#include "ui_common/tutorial/ClickHook.h"
#include "ui_common/tutorial/TutorialClickUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmor;

namespace {

class ClickTargets : public testing::Test, public Owner {
protected:
    // This body runs after the members are built, so the probe is already open and gets one step
    // before a test looks at it.
    ClickTargets() { ui.Step(); }

    ClickTarget Resolve(TargetTable table, const std::vector<int>& params, int kingdomId = 1)
    {
        return ResolveClickTarget(probe, *clickUI, params, table, kingdomId);
    }

    Node Id(const char* id) const { return probe.FindNode(id); }

    // The order of these members matters: ui takes its clock from services, probe is opened
    // through ui, and clickUI is searched from probe.
    TestServices services;
    SampleRealm realm;
    UiDriver ui{services.Clock()};
    Node probe = ui.Open("TutorialTargetProbe");
    Weak<TutorialClickUI> clickUI = FindTutorialClickUI(probe);
};

TEST_F(ClickTargets, EachKindFindsItsTargetWaitsForItsCellOrNamesNothing)
{
    constexpr auto Found = TargetState::Found, Retry = TargetState::Retry, None = TargetState::None;
    constexpr auto Tutorial = TargetTable::Tutorial, Guide = TargetTable::Guide;
    struct Case {
        TargetTable table;
        std::vector<int> params;
        int kingdomId;
        TargetState state;
        // Stays null in rows that expect Retry or None; the loop must leave such rows before it
        // builds a string from it.
        const char* target;
        int arrow;
    };
    // The first parameter is the kind. For kind 1 the second picks the target and the third, if
    // given, the arrow: {1, 0} points down at "build", {1, 1, ArrowUp} points up at "cell". A
    // slider keeps its own arrow even when ArrowUp is asked for. For Guide kind 11 the kingdom id
    // makes the choice: 2 finds "research2", 3 has to wait, 4 and 0 name nothing.
    const Case cases[] = {
        {Tutorial, {1, 0}, 1, Found, "build", ArrowDown},
        {Tutorial, {1, 1, ArrowUp}, 1, Found, "cell", ArrowUp},
        {Tutorial, {1, 4}, 1, None},
        {Tutorial, {1, -1}, 1, None},
        {Tutorial, {4, 0, ArrowUp}, 1, Found, "amount", ArrowSlider},
        // The bag is there but holds no cell yet.
        {Tutorial, {6, 0, ArrowUp}, 1, Retry},
        // An empty picker has no second hero.
        {Tutorial, {3}, 1, None},
        // Parts that this screen lacks: the quest tab, the hero list, the formation map, the home map.
        {Tutorial, {5}, 1, None},
        {Tutorial, {8}, 1, None},
        {Tutorial, {9}, 1, None},
        {Tutorial, {2}, 1, None},
        {Tutorial, {10}, 1, None},
        {Tutorial, {}, 1, None},
        {Guide, {1, 2}, 1, Found, "remember", ArrowDown},
        {Guide, {11, 0, ArrowUp}, 2, Found, "research2", ArrowUp},
        {Guide, {11}, 3, Retry},
        {Guide, {11}, 4, None},
        {Guide, {11}, 0, None},
        {Guide, {12}, 1, Found, "research1", ArrowUp},
        {Guide, {12}, 2, None},
        {Guide, {12}, 0, None},
        {Guide, {6}, 1, Retry},
        {Guide, {3}, 1, None},
        {Guide, {16}, 1, None},
        {Guide, {5}, 1, None},
        {Guide, {14}, 1, None},
        {Guide, {21}, 1, None},
    };
    for (const Case& expected : cases) {
        const ClickTarget found = Resolve(expected.table, expected.params, expected.kingdomId);
        const std::string what = testing::PrintToString(expected.params) + (expected.table == Guide ? " guide" : "");
        EXPECT_EQ(found.State, expected.state) << what;
        if (expected.state != Found)
            continue;
        EXPECT_EQ(found.Target, Id(expected.target)) << what;
        EXPECT_EQ(found.Arrow, expected.arrow) << what;
        EXPECT_EQ(found.IsSlider, std::string(expected.target) == "amount") << what;
    }
    EXPECT_EQ(Resolve(Tutorial, {4}).SpotExtra, (Vector2{20, 40}));

    // A cell that the screen makes after the layout is found once it is there.
    Id("research3").SetProperty("tutorialCellId", 73);
    // The same call gave Retry in the table above; only the id just set on the node turns it into
    // a find.
    EXPECT_EQ(Resolve(Guide, {11}, 3).Target, Id("research3"));
    EXPECT_EQ(Resolve(Tutorial, {1, 0}).SpotExtra, (Vector2{0, 0}));
}

TEST_F(ClickTargets, TheHookHearsItsControlUntilReleasedAndTheControlKeepsItsOwnAction)
{
    int used = 0, own = 0;
    ClickHook hook;
    const auto count = Owned([&used] { ++used; });
    // The control's own handler is added before the hook, so the final counts show that neither
    // attaching nor releasing removes it: two taps give own 2 but used 1.
    Button(Id("build")).OnClick().Add(Owned([&own] { ++own; }));
    EXPECT_EQ(hook.Attach(Id("build"), count, true), ClickHook::Control::Button);
    ui.TapAt(Id("build").ScreenRect().Center());
    EXPECT_EQ(used, 1);
    hook.Release();
    ui.TapAt(Id("build").ScreenRect().Center());
    EXPECT_EQ(used, 1);
    EXPECT_EQ(own, 2);

    // A tap area inside the target is its trigger; hooking another control lets go of the first.
    EXPECT_EQ(hook.Attach(Id("cell"), count, true), ClickHook::Control::Trigger);
    EXPECT_EQ(hook.HookedControl(), Id("cellTap"));
    ui.TapAt(Id("cell").ScreenRect().Center());
    EXPECT_EQ(used, 2);
    hook.Attach(Id("remember"), count, true);
    ui.TapAt(Id("cell").ScreenRect().Center());
    EXPECT_EQ(used, 2);
}

TEST_F(ClickTargets, AToggleCountsWhenTurnedOnAndASliderAtExactlyOne)
{
    int used = 0;
    ClickHook hook;
    const auto count = Owned([&used] { ++used; });
    const Toggle remember(Id("remember"));
    EXPECT_EQ(hook.Attach(remember, count, true), ClickHook::Control::Toggle);
    // Two taps flip the toggle there and back, so exactly one of them turns it on, whichever state
    // it starts in.
    for (int tap = 0; tap < 2; ++tap)
        ui.TapAt(remember.ScreenRect().Center());
    EXPECT_EQ(used, 1) << "only the tap that turns it on";

    const Slider amount(Id("amount"));
    hook.AttachSlider(amount, count);
    EXPECT_EQ(hook.Kind(), ClickHook::Control::Slider);
    // used is still 1 from the toggle, so 2 means that one of these four values counted. 0.999
    // must not be rounded up to the end.
    for (const double value : {0.5, 0.999, 1.0, 0.25})
        amount.SetValue(value);
    EXPECT_EQ(used, 2);
    // A slider of amounts ends at its own maximum, not at one.
    amount.SetRange(0, 809);
    // With the range at 0 to 809, neither 1 nor 808 counts any more, and 809 raises used from 2 to
    // 3.
    for (const double value : {1.0, 808.0, 809.0})
        amount.SetValue(value);
    EXPECT_EQ(used, 3);
}

TEST_F(ClickTargets, AControlThatTakesNoTapsIsFoundButNotHookedWhereClickabilityCounts)
{
    ClickHook hook;
    const Node locked = Id("locked");
    EXPECT_FALSE(CheckClickable(locked));
    EXPECT_TRUE(CheckClickable(Id("build")));
    // Attach reports the kind and remembers the control even when it does not listen, so its
    // return value alone does not tell whether taps will be heard; IsListening does. The last
    // argument decides whether clickability is required.
    EXPECT_EQ(hook.Attach(locked, nullptr, true), ClickHook::Control::Button);
    EXPECT_EQ(hook.HookedControl(), locked);
    EXPECT_FALSE(hook.IsListening());
    EXPECT_EQ(hook.Attach(locked, nullptr, false), ClickHook::Control::Button);
    EXPECT_TRUE(hook.IsListening());
    Id("build").SetActive(false);
    EXPECT_FALSE(CheckClickable(Id("build")));
    // A plain item carries nothing to hook.
    EXPECT_EQ(hook.Attach(Id("caption"), nullptr, true), ClickHook::Control::None);
}

} // namespace
