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
    /// A field of the dialog: `Tab gold{this, "toggleGold", "tabGold", Text::GoldTab};`
    struct Tab {
        Tab(TabbedDialog* dialog, std::string_view toggleId, std::string_view groupId, Text title);
        /// A group that `make` gives when its tab is first chosen, so that the dialog opens without the others.
        Tab(TabbedDialog* dialog, std::string_view toggleId, std::function<Weak<UIGroup>()> make, Text title);
        Tab(const Tab&) = delete;

        const Toggle Selector;
        const std::function<Weak<UIGroup>()> Group;
        const Text Title;
    };

    void ShowTab(const Tab& tab);

private:
    void OnTabChanged(const Tab& selected);
    void SwitchActiveGroup(bool active) const;

    Weak<UIGroup> activeGroup;
};

} // namespace velmor
