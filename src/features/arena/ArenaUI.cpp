/*
 * Opens the arena window, ties its tabs to it and undoes this on closing. OpenArena fetches the
 * season first and shows the window only if that succeeds; Show then starts on the registration
 * tab. Tabs read the season through ShownSession, which gives an empty one while none is held.
 */
#include "features/arena/ArenaUI.h"

#include "app/GameFlow.h"
#include "features/arena/ArenaTab.h"
#include "features/arena/OpenArena.h"
#include "state/PlayerSession.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/requests/war/WarSessions.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(ArenaUI);

const ArenaSessionModel& ShownSession()
{
    // Being static, the empty session outlives the call, so callers get a valid reference without
    // a null check.
    static const ArenaSessionModel none;
    const Ref<ArenaSessionModel>& held = GameFlow::Instance().Player().Wars().ArenaSession;
    return held ? *held : none;
}

void ArenaUI::Show(Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    ShowTab(tabRegister);
}

void ArenaUI::OnTabMade(const Tab&, UIGroup& group)
{
    // Runs when a tab's group has been made, which is when there is an ArenaTab to give the window
    // to.
    group.GetNode().Get<ArenaTab>().SetWindow(*this);
}

void ArenaUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    for (const Tab* tab : {&tabRegister, &tabBattle, &tabShop})
        if (UIGroup* group = tab->Group())
            group->GetNode().Get<ArenaTab>().Clean();
}

void ShowArenaWindow(Callback<UIController&> onClose)
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<ArenaUI>("UI/ArenaUI", ui.Owned([onClose](ArenaUI& window) {
        window.Show(window.Owned([&window, onClose] { onClose(window); }));
    }));
}

void OpenArena(Callback<> onClosed)
{
    GameFlow::Instance().NET_FetchArena(0, GameUI::Instance().Owned([onClosed](bool success) {
        if (!success)
            return;
        ShowArenaWindow(GameUI::Instance().Owned([onClosed](UIController& window) {
            // The server is told and the window released before onClosed runs, so the caller's
            // code starts with the arena already gone.
            GameFlow::Instance().NET_ListenGuildSync(SyncedScreen::Arena, false);
            GameUI::Instance().ReleaseUI(&window, true);
            onClosed();
        }));
    }),
                                        true);
}

} // namespace velmor
