/*
 * Builds two ready-made questions on ShowMessageAction. In both, the action button starts the work
 * and leaves the question open; the work receives a callback that cancels the question, to be run
 * once it is done.
 */
#include "ui_common/dialogs/DialogFlows.h"

#include "data/text/TextData.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"

namespace velmor::UIHelper {

void RequireResearch(const std::string& title, const std::string& message, OpenResearch openResearch)
{
    GameUI& gameUI = GameUI::Instance();
    gameUI.ShowMessageAction(
        title, message,
        [](MessageActionUI& offer) { offer.SetNameActions({TextData::getClientText(Text::GoToResearch)}); },
        gameUI.Owned(
            [openResearch](MessageActionUI& offer, int) { openResearch(offer.Owned([&offer] { offer.Cancel(); })); }));
}

void ConfirmTopQualityMaterial(const std::string& action, Callback<Callback<>> send)
{
    // The callbacks are tied to GameUI, and the one that cancels is tied to the question itself,
    // since the work may finish after the question has gone.
    GameUI& gameUI = GameUI::Instance();
    gameUI.ShowMessageAction(action, TextData::getClientText(Text::TopQualityMaterialConfirm),
                             gameUI.Owned([action](MessageActionUI& question) {
                                 // The same text serves as the title and as the caption of the
                                 // single action button.
                                 question.SetNameActions({action});
                                 question.SetNameCancel(TextData::getClientText(Text::NotNow));
                             }),
                             gameUI.Owned([send = std::move(send)](MessageActionUI& question, int) {
                                 send(question.Owned([&question] { question.Cancel(); }));
                             }));
}

} // namespace velmor::UIHelper
