#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "state/local/QuestSuggestion.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/dialogs/TutorialTestUI.h"

namespace velmor {

void GameFlow::ShowTutorialTest()
{
    // A short draw would grant the reward for fewer answers, or for none.
    if (!TutorialTestUI::HasEnoughQuestions()) {
        Log::Error(Format("The tutorial quiz is not offered: its table holds {0} questions, and it asks {1}",
                          TutorialTestInfo::Count(), TutorialTestUI::QuestionCount));
        return;
    }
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
