/*
 * Switches a dialog between groups, one per tab, and makes some of them only when first needed. A
 * toggle turned on, or a call to ShowTab, leads to OnTabChanged, which switches the old group off,
 * finds or makes the new one, switches it on and sets the title.
 */
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

namespace {

bool IsGroupOrTemplate(const Node& node)
{
    return binding::IsTemplate(node) || binding::Matches<UIGroup>(node);
}

} // namespace

TabbedDialog::Tab::Tab(TabbedDialog* dialog, std::string_view toggleId, std::string_view groupId, Text title)
    : Selector(dialog, toggleId), Title(title),
      source(binding::Require(dialog, groupId, &IsGroupOrTemplate, typeid(UIGroup)))
{
    // A template leaves the group null, which is how OnTabChanged knows that it must still be
    // cloned.
    if (!binding::IsTemplate(source))
        group = source.Get<UIGroup>();
    ListenToSelector(dialog);
}

TabbedDialog::Tab::Tab(TabbedDialog* dialog, std::string_view toggleId, std::function<Weak<UIGroup>()> make, Text title)
    : Selector(dialog, toggleId), Title(title), make(std::move(make))
{
    ListenToSelector(dialog);
}

void TabbedDialog::Tab::ListenToSelector(TabbedDialog* dialog)
{
    Selector.OnChanged().Add(dialog->Owned([this, dialog](bool on) {
        if (on)
            dialog->OnTabChanged(*this);
    }));
}

void TabbedDialog::OnUIRemoved()
{
    SwitchActiveGroup(false);
    // Forgotten after being switched off, so a later activation switches nothing on until a tab is
    // chosen again.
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
    // Runs while activeGroup still names the old group. Choosing the same tab again switches its
    // group off and on, which draws it afresh.
    SwitchActiveGroup(false);
    if (!selected.group && selected.make) {
        selected.group = selected.make();
    } else if (!selected.group) {
        UIGroup& made = binding::Clone(selected.source, selected.source.Parent()).Get<UIGroup>();
        selected.group = made;
        // Comes before the switch on, so the dialog can prepare the group before it first draws;
        // groups from make do not pass here.
        OnTabMade(selected, made);
    }
    activeGroup = selected.group;
    SwitchActiveGroup(true);
    SetTitle(TextData::getClientText(selected.Title));
}

void TabbedDialog::SwitchActiveGroup(bool active) const
{
    if (activeGroup)
        activeGroup->Switch(active);
}

} // namespace velmor
