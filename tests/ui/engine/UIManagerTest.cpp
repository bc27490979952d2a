/*
 * Tests the manager that stacks screens: a new one covers the one beneath, a release reveals it
 * again, and the released screen is kept for reuse or destroyed, as the second argument of
 * ReleaseUI says. ProbeUI writes its notifications into trace, so a test reads their order as one
 * string. Dialogs may also borrow a picture of what lies beneath, and PooledBackgroundCount tells
 * whether it came back, and only once. Tests hold screens by Weak, which turns empty when the
 * screen is destroyed.
 */
#include "framework/ui/UIManager.h"
#include "engine/Widgets.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace velmor {
namespace {

class ProbeUI : public UIController {
public:
    void OnUIStart() override { trace += "start "; }
    void OnUIActive() override { trace += "active "; }
    void OnUIDeactive() override { trace += "deactive "; }
    void OnUIRemoved() override { trace += "removed "; }
    void OnUIRefresh() override { onRefresh(); }

    std::string trace;
    Callback<> onRefresh;
    Button button{this, "button"};
};

VELMOR_CONTROLLER(ProbeUI);

class CoveringProbeUI final : public ProbeUI {
public:
    // Tells the manager that nothing beneath can be seen, so no picture is taken for this screen.
    bool CoversWindow() const override { return true; }
};

VELMOR_CONTROLLER(CoveringProbeUI);

class Screens : public testing::Test, public Owner {
protected:
    // Returns an empty Weak when the screen could not be made, as for a broken layout. The
    // callback writes to a local variable by reference, so the step that lets it run has to come
    // before the return.
    Weak<ProbeUI> ShowOverPicture(const char* path)
    {
        Weak<ProbeUI> shown;
        manager.ShowUIWithOverlayBackgroundAsync<ProbeUI>(path, Owned([&](ProbeUI& screen) { shown = screen; }));
        ui.Step();
        return shown;
    }

    TestServices services;
    UiDriver ui{services.Clock()};
    UIManager& manager = ui.Open("UIRoot").Get<UIManager>();
    // Shown before each test begins, so its trace already holds "active start " when the test
    // starts.
    ProbeUI& base = manager.ShowUIOnTop<ProbeUI>("EN/UI/ProbeUI_EN");
};

TEST_F(Screens, AreCoveredRevealedAndKeptInTheCache)
{
    ProbeUI& dialog = manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI", true);
    // Only the dialog's button is found; that of the covered screen does not count.
    EXPECT_EQ(ui.FindAll("button").size(), 1u);
    manager.ReleaseUI(dialog, false);
    // Coming back to the top gives active again, but not start.
    EXPECT_EQ(base.trace, "active start deactive active ");
    // A release with false keeps the screen, so the same object returns. Its trace holds both
    // showings, and the second begins with active and start anew.
    EXPECT_EQ(&manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI"), &dialog);
    EXPECT_EQ(dialog.trace, "active start removed active start ");
    EXPECT_ANY_THROW(ui.Tap("ProbeUI[0]/button")) << "it is covered";
}

TEST_F(Screens, WhatTheScriptsOfClosedScreensLeftIsFreedAfterEveryFewAndNotAtEachClose)
{
    // The probe must read held with 0 to 7 screens closed, checked before each close. The eighth
    // close brings the collection, and the text turns to freed.
    constexpr int ScreensPerCollection = 8;
    manager.ShowUIOnTop<ProbeUI>("UI/GarbageProbeUI");
    for (int closed = 0; closed < ScreensPerCollection; ++closed) {
        EXPECT_EQ(ui.Read("GarbageProbeUI/fate"), "held") << "after " << closed << " closed screens";
        manager.ReleaseUI(manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI"), false);
        ui.Step();
    }
    ui.Step();
    EXPECT_EQ(ui.Read("GarbageProbeUI/fate"), "freed");
}

TEST_F(Screens, MayDestroyThemselvesInAHandlerOrARefresh)
{
    const Weak<ProbeUI> tapped = ShowOverPicture("UI/SecondProbeUI");
    // A copy, so that it can still be asked once the screen and its own member are gone.
    const Button button = tapped->button;
    bool calledLate = false;
    // Bound to the life of the screen: called after its destruction, it must do nothing.
    const Callback<> reply = tapped->Owned([&] { calledLate = true; });
    button.OnClick().Add(tapped->Owned([&] {
        manager.ReleaseUI(tapped, true);
        // The handler goes on after releasing its own screen, and the button has to bear that
        // until the handler returns. Later the same call throws.
        button.SetCaption("Still harmless");
    }));
    ui.Tap("SecondProbeUI/button");
    reply();
    EXPECT_FALSE(tapped || button || calledLate || manager.IsUILoaded("UI/SecondProbeUI", false));
    EXPECT_THROW(button.SetCaption("Too late"), std::logic_error);

    const Weak<ProbeUI> refreshed = ShowOverPicture("UI/SecondProbeUI");
    // Here the screen is destroyed in the middle of the refresh that is calling it.
    refreshed->onRefresh = refreshed->Owned([&] { manager.ReleaseUI(refreshed, true); });
    ui.Step();
    EXPECT_FALSE(refreshed);
    ui.Tap("button");
}

TEST_F(Screens, ReleasedWhileHiddenComeBackVisibleAndReturnTheirBackgroundOnce)
{
    const Weak<ProbeUI> second = ShowOverPicture("UI/SecondProbeUI");
    const Weak<ProbeUI> third = ShowOverPicture("UI/ThirdProbeUI");
    // Released while the third screen covers it; its picture goes back to the pool at once.
    manager.ReleaseUI(second, false);
    EXPECT_EQ(manager.PooledBackgroundCount(), 1);
    manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI");
    ui.Tap("SecondProbeUI/button");
    manager.ReleaseUI(third, true);
    // Both pictures are back by now, one from each release. Releasing everything must not return
    // them a second time, so the count is 2.
    manager.ReleaseAllUIInstances();
    ui.Step();
    EXPECT_EQ(manager.PooledBackgroundCount(), 2);
    EXPECT_TRUE(ShowOverPicture("UI/ThirdProbeUI"));
}

TEST_F(Screens, OneThatCoversTheWindowOpensWithoutAPictureAndStillCoversTheOneBeneath)
{
    const Weak<ProbeUI> cover = ShowOverPicture("UI/CoveringProbeUI");
    ASSERT_TRUE(cover);
    EXPECT_EQ(base.trace, "active start deactive ");
    EXPECT_ANY_THROW(ui.Tap("ProbeUI/button")) << "the screen beneath is covered";
    const Weak<ProbeUI> dialog = ShowOverPicture("UI/SecondProbeUI");
    manager.ReleaseUI(dialog, false);
    // The pool was empty at first, so this 1 is the dialog's picture alone; the cover brought
    // none.
    EXPECT_EQ(manager.PooledBackgroundCount(), 1) << "a dialog over it takes a picture and gives it back";
    manager.ReleaseUI(cover, false);
    EXPECT_EQ(manager.PooledBackgroundCount(), 1) << "it had none to give back";
    ui.Tap("ProbeUI/button");
}

TEST_F(Screens, OneWithAnOpaqueBackdropOverAllOfItTakesNoPictureButASeeThroughOneDoes)
{
    // With one picture in the pool from the start, a screen that takes one shows as a count of 0.
    // The backed screen leaves it at 1.
    manager.InitPoolBackgrounds(1);
    ASSERT_TRUE(ShowOverPicture("UI/BackedProbeUI"));
    EXPECT_EQ(manager.PooledBackgroundCount(), 1);
    ASSERT_TRUE(ShowOverPicture("UI/SecondProbeUI"));
    EXPECT_EQ(manager.PooledBackgroundCount(), 0);
}

TEST_F(Screens, DestroyedWithoutAReleaseLeaveNeitherTheCacheNorThePoolBroken)
{
    const Weak<ProbeUI> dialog = ShowOverPicture("UI/SecondProbeUI");
    // The nodes are destroyed directly, without ReleaseUI, so the manager has to notice by itself.
    // Afterwards the base can be tapped again and the dialog's picture is back in the pool.
    manager.ShowUIOnTop<ProbeUI>("UI/ThirdProbeUI").GetNode().Destroy();
    dialog->GetNode().Destroy();
    ui.Step(2);
    ui.Tap("button");
    EXPECT_EQ(manager.PooledBackgroundCount(), 1);

    const Weak<ProbeUI> again = ShowOverPicture("UI/SecondProbeUI");
    ASSERT_TRUE(again);
    manager.ShowUIOnTop<ProbeUI>("UI/ThirdProbeUI").button.OnClick().Add(Owned([&] {
        // Releases the screen beneath from a handler of the one on top.
        manager.ReleaseUI(again, false);
    }));
    ui.Tap("ThirdProbeUI/button");
    // The second showing took the pooled picture out again, so its return makes 1 once more, not
    // 2.
    EXPECT_EQ(manager.PooledBackgroundCount(), 1);
}

TEST_F(Screens, ShownAgainWhileOnTopKeepTheirPicture)
{
    const Weak<ProbeUI> dialog = ShowOverPicture("UI/SecondProbeUI");
    const Node picture = dialog->GetNode().Children().front();
    // A second picture taken here would replace the first child or come back to the pool as a
    // second one; the checks below exclude both.
    ShowOverPicture("UI/SecondProbeUI");
    EXPECT_TRUE(dialog->GetNode().Children().front() == picture);
    manager.ReleaseUI(dialog, true);
    EXPECT_EQ(manager.PooledBackgroundCount(), 1);
    ui.Tap("button");
}

TEST_F(Screens, CallTheirListenersInOrderAndOnlyForTheRightShows)
{
    // Writes into the dialog's own trace, so the string shows the order between screen and
    // listener.
    struct Listener : Owner, IActiveUIListener, IRefreshUIListener {
        explicit Listener(std::string& trace) : trace(trace) {}
        void OnStartUI(UIController&) override { trace += "L-start "; }
        void OnActiveUI(UIController&) override { trace += "L-active "; }
        void OnDeactiveUI(UIController&) override { trace += "L-deactive "; }
        void OnRemoveUI(UIController&) override { trace += "L-remove "; }
        void OnRefreshUI(UIController&) override { trace += "L-refresh "; }
        std::string& trace;
    };
    ProbeUI& dialog = manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI", true);
    // Drops the notes of the first showing, which came before the listener was registered.
    dialog.trace.clear();
    Listener listener(dialog.trace);
    dialog.RegisterActiveListener(listener);
    dialog.RegisterRefreshListener(listener);
    ui.Step();
    const Weak<ProbeUI> cover = ShowOverPicture("UI/ThirdProbeUI");
    ui.Step();
    manager.ReleaseUI(cover, false);
    manager.ReleaseUI(dialog, false);
    // Three frames pass but only two refreshes: in the first step, and in the step that opens the
    // cover, before the dialog is covered. The listener hears deactive and remove before the
    // screen does, but active after it.
    EXPECT_EQ(dialog.trace, "L-refresh L-refresh L-deactive deactive active L-active L-remove removed ");

    dialog.trace.clear();
    ShowOverPicture("UI/SecondProbeUI");
    manager.ReleaseUI(dialog, true);
    // On the second showing the listener still hears active and start, but not the release that
    // destroys the dialog.
    EXPECT_EQ(dialog.trace, "active L-active start L-start removed ");
}

TEST_F(Screens, AListenerThatThrowsDoesNotLeaveTheLayersHalfChanged)
{
    struct : Owner, IActiveUIListener {
        void OnDeactiveUI(UIController&) override { throw std::runtime_error("covered"); }
        void OnRemoveUI(UIController&) override { throw std::runtime_error("removed"); }
    } faulty;
    base.RegisterActiveListener(faulty);
    ProbeUI& dialog = manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI", true);
    dialog.RegisterActiveListener(faulty);
    manager.ReleaseUI(dialog, false);
    // The errors are collected instead of reaching the caller: the base throws when it is covered,
    // the dialog when it is removed. The dialog gives no error for being covered, since its
    // release does not deactivate it first.
    EXPECT_THAT(ui.Errors().Take(), ElementsAre(HasSubstr("covered"), HasSubstr("removed")));
    ui.Tap("button");
}

TEST_F(Screens, APreloadNeverReplacesALiveInstance)
{
    // False means not loaded yet: both loads are only begun, and the second screen is shown before
    // its own is done.
    EXPECT_FALSE(manager.CheckAndLoadUI("UI/SecondProbeUI", true));
    EXPECT_FALSE(manager.CheckAndLoadUI("UI/ThirdProbeUI", true));
    const Node live = manager.ShowUIOnTop<ProbeUI>("UI/SecondProbeUI").GetNode();
    ui.Step(3);
    EXPECT_TRUE(manager.GetLoadedUI("UI/SecondProbeUI") == live);
    EXPECT_TRUE(manager.CheckAndLoadUI("UI/ThirdProbeUI", true));
    // The base and one instance of each of the two others; a preload that added its own copy of
    // the live screen would make four.
    EXPECT_EQ(manager.RootUI.Children().size(), 3u);
}

TEST_F(Screens, ABrokenLayoutIsNamedAndLeavesTheScreenBeneathUsable)
{
    // One path has no layout, one layout lacks the button, and one has a node of that name that is
    // not a Button.
    for (const char* path : {"UI/NoSuchUI", "UI/LackingUI", "UI/MistypedUI"})
        EXPECT_FALSE(ShowOverPicture(path));
    EXPECT_THAT(ui.Errors().Take(),
                ElementsAre(HasSubstr("UI/NoSuchUI"),
                            AllOf(HasSubstr("UI/LackingUI"), HasSubstr("Button with id 'button'")),
                            AllOf(HasSubstr("UI/MistypedUI"), HasSubstr("'button'"), HasSubstr("not a Button"))));
    ui.Tap("button");
    // No deactive in the trace: the base was not covered for a screen that then failed to open.
    EXPECT_EQ(base.trace, "active start ");
}

TEST_F(Screens, RoutinesEndWhenTheNodeIsDeactivatedButNotWhenItIsCovered)
{
    int calls = 0;
    base.After(0.5, Owned([&] { ++calls; }));
    // The base is covered during its delay of 0.5 seconds, yet the first call still comes.
    ShowOverPicture("UI/SecondProbeUI");
    ui.Wait(1);
    base.After(0.5, Owned([&] { ++calls; }));
    // Switching the root off and on again within one frame is enough to end the second routine, so
    // the count stays at 1.
    manager.RootUI.SetActive(false);
    manager.RootUI.SetActive(true);
    ui.Wait(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace velmor
