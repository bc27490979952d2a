#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

TabbedDialog::Tab::Tab(TabbedDialog* dialog, std::string_view toggleId, std::string_view groupId, Text title)
    : Tab(
          dialog, toggleId, [group = Weak<UIGroup>(Child<UIGroup>(dialog, groupId))] { return group; }, title)
{
}

TabbedDialog::Tab::Tab(TabbedDialog* dialog, std::string_view toggleId, std::function<Weak<UIGroup>()> make, Text title)
    : Selector(dialog, toggleId), Group(std::move(make)), Title(title)
{
    Selector.OnChanged().Add(dialog->Owned([this, dialog](bool on) {
        if (on)
            dialog->OnTabChanged(*this);
    }));
}

void TabbedDialog::OnUIRemoved()
{
    SwitchActiveGroup(false);
    activeGroup = nullptr;
}

void TabbedDialog::ShowTab(const Tab& tab)
{
    // A kept dialog may still have this toggle on, and then no event would come.
    tab.Selector.SetOnSilently(true);
    OnTabChanged(tab);
}

void TabbedDialog::OnTabChanged(const Tab& selected)
{
    SwitchActiveGroup(false);
    activeGroup = selected.Group();
    SwitchActiveGroup(true);
    SetTitle(TextData::getClientText(selected.Title));
}

void TabbedDialog::SwitchActiveGroup(bool active) const
{
    if (activeGroup)
        activeGroup->Switch(active);
}

} // namespace velmor
