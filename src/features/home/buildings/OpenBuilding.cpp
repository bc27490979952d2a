/*
 * Opens a building's dialog: the building's kind names the layout, and a callback fills the new
 * dialog before the caller's own callback gets it.
 */
#include "features/home/buildings/OpenBuilding.h"

#include "features/home/buildings/BuildingDataSource.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingUI.h"
#include "state/models/castles/CastleModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenBuilding(Ref<CastleModel> castle, BuildingType type, Callback<BuildingUI&> onOpened, Callback<> onClosed)
{
    if (!castle->GetBuilding(type))
        return;
    // Captures copies, because this runs at the end of the frame, when the parameters are gone.
    const auto fill = [castle, type, onOpened](BuildingUI& dialog) {
        dialog.Show(castle, type, BuildingDataSource::Instance());
        onOpened(dialog);
    };
    OpenDialog<BuildingUI>(BuildingKind::Of(type).MainLayout(), GameUI::Instance().Owned(fill), std::move(onClosed));
}

} // namespace velmor
