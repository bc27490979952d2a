/*
 * Opens the dialog and picks its tab in the callback, since the tab can be switched only on the
 * dialog itself.
 */
#include "features/home/resources/ResourcesDetailUI.h"

#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResourcesDetailUI);

void OpenResourcesDetail(ResourcesTab tab)
{
    OpenDialog<ResourcesDetailUI>("UI/ResourcesDetailUI",
                                  GameUI::Instance().Owned([tab](ResourcesDetailUI& dialog) { dialog.Show(tab); }));
}

} // namespace velmor
