#include "features/home/resources/ResourcesDetailUI.h"

#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResourcesDetailUI);

ResourcesDetailUI::ResourcesDetailUI()
{
    for (const Tab& tab : tabs) {
        tab.toggle.OnChanged().Add(Owned([this, &tab](bool on) {
            if (on)
                OnTabChanged(tab);
        }));
    }
}

void ResourcesDetailUI::ShowTab(ResourcesTab which)
{
    const Tab& tab = tabs.at(static_cast<std::size_t>(which));
    tab.toggle.SetOnSilently(true);
    OnTabChanged(tab);
}

void ResourcesDetailUI::OnUIRemoved()
{
    SwitchActiveGroup(false);
    activeGroup = nullptr;
}

void ResourcesDetailUI::OnTabChanged(const Tab& selected)
{
    SwitchActiveGroup(false);
    activeGroup = selected.group;
    SwitchActiveGroup(true);
    SetTitle(TextData::getClientText(selected.title));
}

void ResourcesDetailUI::SwitchActiveGroup(bool active) const
{
    if (activeGroup)
        activeGroup->Switch(active);
}

void OpenResourcesDetail(ResourcesTab tab)
{
    OpenDialog<ResourcesDetailUI>("UI/ResourcesDetailUI",
                                  GameUI::Instance().Owned([tab](ResourcesDetailUI& dialog) { dialog.ShowTab(tab); }));
}

} // namespace velmor
