#include "app/GameFlow.h"
#include "engine/Services.h"
#include "state/local/QuestSuggestion.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/dialogs/TutorialTestUI.h"

namespace velmor {

void GameFlow::ShowTutorialTest()
{
    // The quest bar starts again from the first chapter quest.
    QuestSuggestion(Services::Current().Preferences(), Client().IndexModel().UserId()).SaveLocalMainQuest(0);
    OpenDialog<TutorialTestUI>("UI/TutorialTestUI", GameUI::Instance().Owned([this](TutorialTestUI& dialog) {
        dialog.Setup(dialog.Owned([this, &dialog](bool passed, int status) {
            NET_GetTutorialReward(passed, status, dialog.Owned([this, &dialog](bool accepted) {
                // A result that the server took before the link was lost is refused when it is sent again.
                if (accepted || Client().IndexModel().GotTutorialReward())
                    dialog.Accept();
            }));
        }));
    }));
}

} // namespace velmor
