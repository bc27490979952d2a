/*
 * Opens the profile dialog for callers outside the battle screens, with GameUI as the owner of the
 * fill callback. The empty attack callback is what makes OpponentInfoUI hide its attack button.
 */
#include "features/battle/attack/OpenOpponentInfo.h"

#include "features/battle/attack/OpponentInfoUI.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenOpponentInfo(Ref<IndexModel> opponent, Callback<> onClosed)
{
    const auto fill = [opponent](OpponentInfoUI& info) { info.Show(opponent, {}); };
    OpenDialog<OpponentInfoUI>("UI/OpponentInfoUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

} // namespace velmor
