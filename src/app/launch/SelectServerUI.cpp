/*
 * Lists the configured servers as buttons and hands the id of the pressed one to the caller's
 * callback; nothing is stored here. Meanwhile the back key asks whether to quit.
 */
#include "app/launch/SelectServerUI.h"

#include "engine/scene/Scene.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"

namespace velmor {

namespace {

// In English: no texts are loaded before a server is chosen.
void AskToExit()
{
    const auto nameButtons = [](MessageActionUI& dialog) {
        dialog.SetNameActions({"EXIT"});
        dialog.SetNameCancel("NO");
    };
    GameUI::Instance().ShowMessageAction("EXIT", "Do you want to exit game?", nameButtons,
                                         [](MessageActionUI&, int) { Scene::Current().Quit(); });
}

} // namespace

VELMOR_CONTROLLER(SelectServerUI);

void SelectServerUI::Show(Callback<VelmorSettings::ConfigId> onSelectServer)
{
    serverItems.Resize(0);
    for (const VelmorSettings::ConfigId serverId : VelmorSettings::ConfigServers()) {
        // An id without a record gets no button, so it cannot be chosen.
        if (const auto* server = VelmorSettings::GetConfigInfo(serverId)) {
            const Button item = serverItems.Add();
            item.SetCaption(server->ServerName);
            item.OnClick().Set(Owned([onSelectServer, serverId] { onSelectServer(serverId); }));
        }
    }
}

void SelectServerUI::OnUIRefresh()
{
    // A press that something else has consumed is left alone, so that one press does not act
    // twice.
    if (Scene::Current().BackKeyReleased() && !GameUI::Instance().IsEscapeKeyConsumed())
        AskToExit();
}

} // namespace velmor
