/*
 * Chooses between the board and the player's own guild by his guild id, where an id above 0 means
 * the guild. EnterGuild fetches the data before it asks for the guild state; ShowGuildUI opens the
 * scene, or refreshes the open one, and RefreshGuildUI draws from GuildState or fetches what is
 * absent there. Both sides pass through ShowTab, which switches one on and the other off.
 * OnUIRefresh repeats the choice when the id changes, and the close action clears OpenScene, so
 * that the next ShowGuildUI opens the scene again.
 */
#include "features/guild/GuildSceneUI.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/guild/GuildUI.h"
#include "features/guild/OpenGuild.h"
#include "features/guild/board/GuildListUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/guild/GuildSenders.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

constexpr int FirstPageSize = 6;

/// The open scene; null while it is closed.
Weak<GuildSceneUI>& OpenScene()
{
    static Weak<GuildSceneUI> scene;
    return scene;
}

GuildState& Guilds()
{
    return PlayerSession::Current().Guild();
}

int PlayerGuildId()
{
    return GameFlow::Instance().Client().CommunicationData().GuildId();
}

// The guild side passes true and has the guild sync turned off at the close; the board passes
// false and sends nothing. OpenScene is cleared before going home, so a ShowGuildUI from then on
// opens the scene instead of refreshing one that is closing.
Callback<> CloseAction(GuildSceneUI& scene, bool listening)
{
    return scene.Owned([&scene, listening] {
        if (listening)
            GameFlow::Instance().NET_ListenGuildSync(SyncedScreen::Guild, false);
        OpenScene() = nullptr;
        GameFlow::Instance().States().BackToHome(scene, false);
    });
}

/// The board's first page, kept for the scene.
void KeepFirstPage(Callback<bool> onResponse)
{
    GameFlow::Instance().NET_FetchGuildList(0, FirstPageSize,
                                            GameUI::Instance().Owned([onResponse](const FetchListGuildResponse& reply) {
                                                // The page is stored before onResponse runs, because
                                                // the callbacks read it from GuildState. A failure
                                                // leaves the earlier values as they were.
                                                if (reply.Success()) {
                                                    Guilds().GuildList = reply.ListGuild;
                                                    Guilds().NumberOfGuilds = reply.BoardSize;
                                                }
                                                onResponse(reply.Success());
                                            }));
}

// GuildList must be set, as it is read without a check: one caller tests it first, the other runs
// after a successful KeepFirstPage.
void ShowCachedList(GuildSceneUI& scene)
{
    const GuildState& guilds = Guilds();
    scene.ShowGuildList(*guilds.GuildList, guilds.NumberOfGuilds, CloseAction(scene, false));
}

} // namespace

VELMOR_CONTROLLER(GuildSceneUI);

// The state changes only once the data has come; after a failed fetch the player stays where he
// is.
void EnterGuild()
{
    const Callback<bool> enter = [](bool success) {
        if (success)
            GameFlow::Instance().States().ShowGameState(GameState::Guild, {.CaptureHome = true});
    };
    if (PlayerGuildId() > 0)
        GameFlow::Instance().NET_FetchGuildData(enter);
    else
        KeepFirstPage(enter);
}

void ShowGuildUI()
{
    if (OpenScene())
        return RefreshGuildUI();
    GameUI& ui = GameUI::Instance();
    // The kept scene shows in the frame that asks for it.
    ui.ShowUIWithOverlayBackground<GuildSceneUI>("UI/GuildSceneUI", ui.Owned([](GuildSceneUI& scene) {
        // Set first, since RefreshGuildUI returns at once while no scene is recorded.
        OpenScene() = &scene;
        RefreshGuildUI();
    }));
}

void RefreshGuildUI()
{
    const Weak<GuildSceneUI> scene = OpenScene();
    if (!scene)
        return;
    // Chosen for this id now, so that the scene's own watch does not choose again while a fetch is on its way.
    scene->FollowGuildId(PlayerGuildId());
    GuildState& guilds = Guilds();
    if (PlayerGuildId() > 0) {
        // A player with a guild has no use for the kept board page; dropping it makes the board
        // fetch a new one should he leave.
        guilds.GuildList.reset();
        if (guilds.GuildData)
            return scene->ShowGuild(CloseAction(*scene, true));
        // The id can come with any sync before the guild itself.
        GameFlow::Instance().NET_FetchGuildData(scene->Owned([scene = scene.Get()](bool success) {
            // The player may have lost the guild while the fetch was on its way, so the id and the
            // model are both tested again.
            if (success && Guilds().GuildData && PlayerGuildId() > 0)
                scene->ShowGuild(CloseAction(*scene, true));
        }));
        return;
    }
    if (guilds.GuildList)
        return ShowCachedList(*scene);
    KeepFirstPage(scene->Owned([scene = scene.Get()](bool success) {
        if (success)
            ShowCachedList(*scene);
        // Nothing to show: back home rather than an empty screen without a way out.
        else if (!scene->HasTab())
            CloseAction(*scene, false)();
    }));
}

void GuildSceneUI::ShowGuildList(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount, Callback<> onClose)
{
    // A guild side that is hidden but still registered would go on redrawing at each refresh.
    if (const Weak<GuildUI> made = guild.MadePart())
        UnregisterRefreshListener(*made);
    GuildListUI& list = board.Show();
    ShowTab(list, std::move(onClose));
    list.Show(listGuilds, guildCount);
}

void GuildSceneUI::ShowGuild(Callback<> onClose)
{
    GuildUI& own = guild.Show();
    ShowTab(own, std::move(onClose));
    own.Show();
    // ShowGuild can run again while the guild is already shown; removing the listener first keeps
    // it from being registered twice.
    UnregisterRefreshListener(own);
    RegisterRefreshListener(own);
}

void GuildSceneUI::ShowTab(UIGroup& tab, Callback<> onClose)
{
    guildId = PlayerGuildId();
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    // If the guild side was never made its pointer is null and matches no tab, so the board is
    // recognised correctly.
    const bool isGuild = &tab == guild.MadePart().Get();
    if (const Weak<UIGroup> other = isGuild ? Weak<UIGroup>(board.MadePart()) : Weak<UIGroup>(guild.MadePart())) {
        other->Switch(false);
        other->GetNode().SetActive(false);
    }
    tab.GetNode().SetActive(true);
    tab.Switch(true);
    activeGroup = &tab;
}

void GuildSceneUI::OnUIActive()
{
    if (activeGroup)
        activeGroup->Switch(true);
}

void GuildSceneUI::OnUIDeactive()
{
    if (activeGroup)
        activeGroup->Switch(false);
}

void GuildSceneUI::OnUIRefresh()
{
    if (const int id = PlayerGuildId(); id != guildId) {
        // Stored before the new choice, so the next refresh sees no difference and does not start
        // a second one. An id going from 0 to 12 thus brings up the guild once.
        guildId = id;
        ShowGuildUI();
    }
}

void GuildSceneUI::OnUIRemoved()
{
    // Runs at every close: the cached scene starts clean at its next opening.
    if (const Weak<GuildListUI> list = board.MadePart())
        list->Clean();
    if (const Weak<GuildUI> own = guild.MadePart()) {
        own->Forget();
        // A guild side still listening after Forget would see the session's guild differ from its
        // own null and take it up again.
        UnregisterRefreshListener(*own);
    }
    // HasTab is false again from here, so a failed board fetch at the next opening leads back
    // home.
    activeGroup = nullptr;
}

} // namespace velmor
