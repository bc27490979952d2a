#pragma once

#include "data/text/TextData.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/dialogs/DialogController.h"

#include <functional>

namespace velmor {

/// A dialog that shows one of several groups, and is titled after it. The group is switched on when its tab is chosen
/// and again on return from a dialog above, so it need only draw itself in `OnSwitch`.
class TabbedDialog : public DialogController {
public:
    void OnUIActive() override { SwitchActiveGroup(true); }
    void OnUIDeactive() override { SwitchActiveGroup(false); }
    void OnUIRemoved() override;

protected:
    /// A field of the dialog: `Tab gold{this, "toggleGold", "tabGold", Text::GoldTab};`. Where the layout gives the
    /// group as a `Template`, the group is made the first time its tab is shown, so that a window of several heavy
    /// tabs opens at the cost of one.
    struct Tab {
        Tab(TabbedDialog* dialog, std::string_view toggleId, std::string_view groupId, Text title);
        /// A group that `make` gives when its tab is first chosen, so that the dialog opens without the others.
        Tab(TabbedDialog* dialog, std::string_view toggleId, std::function<Weak<UIGroup>()> make, Text title);
        Tab(const Tab&) = delete;

        /// Null until the tab is first shown, for a group made from its template or by `make`.
        UIGroup* Group() const { return group.Get(); }

        const Toggle Selector;
        const Text Title;

    private:
        friend class TabbedDialog;
        void ListenToSelector(TabbedDialog* dialog);

        const Node source;
        const std::function<Weak<UIGroup>()> make;
        mutable Weak<UIGroup> group;
    };

    void ShowTab(const Tab& tab);
    /// Once for each group made from its template, before it is first switched on.
    virtual void OnTabMade(const Tab& /*tab*/, UIGroup& /*group*/) {}

private:
    void OnTabChanged(const Tab& selected);
    void SwitchActiveGroup(bool active) const;

    Weak<UIGroup> activeGroup;
};

} // namespace velmor
