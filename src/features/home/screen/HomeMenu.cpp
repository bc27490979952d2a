/*
 * Runs the home screen's menu: its buttons open the other features, and its badges tell where
 * something waits. RefreshChanged compares the models' versions with those last seen and
 * recomputes only the badges tied to a change; Redraw forgets the versions first, to have all
 * badges recomputed. The update methods read the models afresh and keep no results between calls,
 * so they can run in any order and more than once.
 */
#include "features/home/screen/HomeMenu.h"

#include "app/GameFlow.h"
#include "app/guide/GameGuideUI.h"
#include "app/launch/WebContent.h"
#include "app/states/GameStates.h"
#include "data/ids/ItemId.h"
#include "features/equipment/inventory/OpenInventory.h"
#include "features/events/quests/OpenQuests.h"
#include "features/events/window/OpenEvents.h"
#include "features/guild/OpenGuild.h"
#include "features/heroes/recruit/OpenRecruitHero.h"
#include "features/shop/OpenShop.h"
#include "features/social/friends/OpenFriends.h"
#include "features/social/mail/OpenMail.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/social/InboxModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

// Can be null, so callers test it before they use it.
const Ref<GuildModel>& PlayerGuild()
{
    return PlayerSession::Current().Guild().GuildData;
}

bool HasUnreadNews()
{
    return GameFlow::Instance().Web().IsNotifyNews();
}

} // namespace

VELMOR_CONTROLLER(HomeMenu);

void HomeMenu::Redraw()
{
    versions = {};
    RefreshChanged();
}

void HomeMenu::RefreshChanged()
{
    const ClientModel& client = Client();
    if (versions.Activity.Changed(client.Activity().Version()))
        UpdateNotifyActivity();
    if (versions.Inventory.Changed(client.Inventory().Version()))
        UpdateNotifyRecruit();
    // Without guild data 0 stands in for the version, so leaving a guild whose data was at version
    // 3 counts as a change.
    if (versions.Guild.Changed(PlayerGuild() ? PlayerGuild()->Version() : 0))
        UpdateNotifyGuild();
    // One badge covers three sources. The test stops at the first change it finds, so a second
    // changed source is noticed at the next call; the badge is right already, because the update
    // reads all three.
    if (versions.Mail.Changed(client.MailInbox().Version()) || versions.MsgBox.Changed(client.MailMsg().Version()) ||
        versions.News.Changed(HasUnreadNews()))
        UpdateNotifyMailBox();
    if (versions.Communication.Changed(client.CommunicationData().Version()))
        UpdateNotifyFriends();
}

void HomeMenu::UpdateNotifyActivity()
{
    const ClientModel& client = Client();
    bool isReady = client.IsQuestDone();
    bool isPending = false;
    // One line is enough to set either flag: isPending if a line is unfinished, isReady if a line
    // is available.
    for (const int line : {QuestLineId::TimeLimited, QuestLineId::GuildTimeLimited}) {
        isPending = isPending || !client.IsFinishedDelayQuests(line);
        isReady = isReady || client.IsDelayQuestAvailable(line);
    }
    imgNotifyQuestDone.SetActive(client.IsQuestDone() || isPending);
    // With no quest done and a line that is unfinished but not yet available, the badge shows as
    // waiting. Once that line is available, or a quest is done, it shows without waiting.
    imgNotifyQuestDone.SetProperty("waiting", !isReady);

    const int64_t now = client.ServerNow();
    objNotifyEventReward.SetActive(client.Activity().IsNotifyGetRewards(now) ||
                                   client.Activity().IsNotiGetSaleOffChest(now));
    // The recruit badge depends on the patrol as well as on the tickets, so it is updated here too
    // and not just when the inventory changes.
    UpdateNotifyRecruit();
}

void HomeMenu::UpdateNotifyRecruit()
{
    const InventoryModel& inventory = Client().Inventory();
    const int freeTickets =
        inventory.GetItemCount(ItemId::FreeNormalTicket) + inventory.GetItemCount(ItemId::FreeSpecialTicket);
    objNotifyRecruit.SetActive(Client().IsPatrolAvailable() || freeTickets > 0);
}

void HomeMenu::UpdateNotifyGuild()
{
    const Ref<GuildModel>& guild = PlayerGuild();
    // The order matters: the guild may be null, so it is tested before it is asked for the
    // player's function.
    const bool isPresident = Client().CommunicationData().HasGuild() && guild &&
                             guild->GetFuncOfMember(Client().IndexModel().UserId()) == GuildModel::FuncPresident;
    // Join requests light the badge for the president only; other members see none.
    objNotifyGuild.SetActive(isPresident && guild->JoinRequests().Count() > 0);
}

void HomeMenu::UpdateNotifyMailBox()
{
    objNotifyMailBox.SetActive(HasUnreadNews() || Client().MailInbox().CheckGotNewGift() ||
                               Client().MailMsg().CheckGotNewGift());
}

void HomeMenu::UpdateNotifyFriends()
{
    objNotifyFriends.SetActive(Client().CommunicationData().IsHasRequest());
}

void HomeMenu::ShowGameGuide()
{
    OpenDialog<GameGuideUI>("UI/GameGuideUI");
}

void HomeMenu::ShowMail()
{
    ShowMailBox();
}

void HomeMenu::ShowListHeroes()
{
    GameFlow::Instance().States().ShowGameState(GameState::ListHero, {.CaptureHome = true});
}

void HomeMenu::ShowManagement()
{
    GameFlow::Instance().States().ShowGameState(GameState::Management, {.CaptureHome = true});
}

// Shows nothing by itself: the opponents are fetched first, and the result is handed on through
// OnShowFighting, which the owner of this menu has to set.
void HomeMenu::ShowFighting()
{
    GameFlow::Instance().NET_FetchOpponentsFocusMe(
        Owned([this](const std::vector<Ref<IndexModel>>& opponents) { OnShowFighting(opponents); }));
}

void HomeMenu::ShowInventory()
{
    OpenInventory();
}

void HomeMenu::ShowRewardEvents()
{
    OpenEventsWindow();
}

void HomeMenu::ShowShopWindow()
{
    OpenShop();
}

void HomeMenu::ShowRecruitHero()
{
    OpenRecruitHero();
}

void HomeMenu::ShowGuild()
{
    EnterGuild();
}

void HomeMenu::ShowActivity()
{
    GameFlow::Instance().States().ShowGameState(GameState::Activity, {.CaptureHome = true});
}

void HomeMenu::ShowFriends()
{
    // Qualified for the same reason as any call to a free function that shares its method's name:
    // the bare name would call this method again.
    velmor::ShowFriends();
}

void HomeMenu::ShowQuest()
{
    OpenQuests();
}

// The rectangles are in screen space and are read at the time of the call, so a caller has to ask
// again after the layout has moved.
std::vector<Rect> HomeMenu::Covers() const
{
    return {buttonEvents.ScreenRect(), buttonShop.ScreenRect(), buttonMail.ScreenRect(), buttonFriends.ScreenRect(),
            buttonGuide.ScreenRect(),  dock.ScreenRect(),       mainRow.ScreenRect()};
}

} // namespace velmor
