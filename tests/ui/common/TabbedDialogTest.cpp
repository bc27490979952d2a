/*
 * Tests that a dialog makes the content of a tab when that tab is first shown and keeps it from
 * then on. TabsProbeUI has two tabs and counts how often the far one is made. The fixture's Open
 * has to run first, since it fills probe from the callback of OpenDialog.
 */
#include "ui_common/dialogs/TabbedDialog.h"
#include "support/ui/CommonUi.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

class TabsProbeUI : public TabbedDialog {
public:
    // The parameter hides the tab of the same name, hence this->far.
    void Show(bool far) { ShowTab(far ? this->far : near); }
    bool IsFarMade() const { return far.Group() != nullptr; }

    int FarMade = 0;

private:
    void OnTabMade(const Tab& tab, UIGroup&) override
    {
        if (&tab == &far)
            ++FarMade;
    }

    Tab near{this, "toggleNear", "tabNear", Text::Cancel};
    // Names pageFar, while the node that appears once the tab has been shown is called tabFar.
    Tab far{this, "toggleFar", "pageFar", Text::Hide};
};
VELMOR_CONTROLLER(TabsProbeUI);

class TabbedDialogs : public CommonUi {
protected:
    TabsProbeUI& Open()
    {
        OpenDialog<TabsProbeUI>("UI/TabsProbeUI", Owned([this](TabsProbeUI& dialog) { probe = dialog; }));
        // probe is empty until the callback has run, so the dialog gets time to open before it is
        // dereferenced.
        ui.Wait(0.5);
        return *probe;
    }

    Weak<TabsProbeUI> probe;
};

TEST_F(TabbedDialogs, ATabFromATemplateIsMadeOnceWhenFirstShown)
{
    TabsProbeUI& dialog = Open();
    dialog.Show(false);
    ui.Step();
    EXPECT_TRUE(ui.ShowsText("near"));
    EXPECT_FALSE(dialog.IsFarMade());
    EXPECT_FALSE(ui.Find("TabsProbeUI/tabFar"));

    ui.Tap("TabsProbeUI/toggleFar");
    EXPECT_TRUE(ui.ShowsText("far"));
    EXPECT_FALSE(ui.ShowsText("near"));
    ui.Tap("TabsProbeUI/toggleNear");
    ui.Tap("TabsProbeUI/toggleFar");
    EXPECT_TRUE(ui.Find("TabsProbeUI/tabFar"));
    // The tab was shown twice, but the second time it was only switched on again.
    EXPECT_EQ(dialog.FarMade, 1);
}

} // namespace
} // namespace velmor
