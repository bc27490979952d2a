/*
 * Shows the guild-war rooms page by page and turns a tap on a row into entering, withdrawing or
 * accepting a war. Rows come from the server through FetchPage, whose reply goes to RefreshList
 * and on to the table, which calls FillRow. RefreshGuild caches the guild, the player's rank and
 * the model versions; OnUIRefresh compares these with the live models and refreshes what moved.
 * The cached rank must be set before the rows are filled, because they read it. Creating and
 * accepting a room both run through a power update, a dialog, the request and a refetch.
 */
#include "features/war/rooms/GuildWarRoomUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "features/war/OpenWar.h"
#include "features/war/OpenWarForces.h"
#include "features/war/rooms/AcceptGuildWarRequestUI.h"
#include "features/war/rooms/GuildWarAssignTitleUI.h"
#include "features/war/rooms/GuildWarRoomCells.h"
#include "features/war/rooms/RegisterGuildWarUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/GuildWarRoomModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/requests/war/WarResponses.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float HelpWidth = 1000;

// Wraps close so that it runs only on a true result; after a refusal the setup stays open for
// another try.
Callback<bool> CloseWhenTaken(const Callback<>& close)
{
    return GameUI::Instance().Owned([close](bool taken) {
        if (taken)
            close();
    });
}

// Rounds up to whole pages: 15 rooms give (15 + 6) / 7 = 3, 14 give 2 and none gives 0. A negative
// count is taken as 0, and the saturating sum keeps a huge count from overflowing before the
// division.
int RoomPages(int roomCount)
{
    const int count = std::max(roomCount, 0);
    return SaturatingAdd(count, GuildWarRoomUI::NUM_ROOMS_PER_PAGE - 1) / GuildWarRoomUI::NUM_ROOMS_PER_PAGE;
}

} // namespace

VELMOR_CONTROLLER(GuildWarRoomUI);

void GuildWarRoomUI::OnCreate()
{
    // The table reads roomList through these two callbacks, so a new list must be in place before
    // ReloadData is called.
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(roomList.size()); },
                                  .fillRow = [this](int row) { FillRow(row); }});
}

void GuildWarRoomUI::Show(const std::vector<Ref<GuildWarRoomModel>>& rooms, int roomCount)
{
    RefreshGuild();
    // RefreshList keeps a page index that is still in range, so without this reset a second Show
    // would print the old page number over the new rows.
    currentPage = 0;
    RefreshList(rooms, roomCount);
}

void GuildWarRoomUI::RefreshList(const std::vector<Ref<GuildWarRoomModel>>& rooms, int roomCount)
{
    roomList = rooms;
    const int pages = RoomPages(roomCount);
    // An empty board still counts as one page, so the text reads 1/1. If the board shrinks from 15
    // rooms to 14 while index 2 is held, pages becomes 2 and the index drops to 1.
    numPages = std::max(pages, 1);
    currentPage = std::min(currentPage, std::max(pages - 1, 0));
    pageText.SetText(Format("{0}/{1}", currentPage + 1, numPages));
    objEmpty.SetActive(roomList.empty());
    m_tableView.ReloadData();
}

// Needs a guild as well as the rank: myFunc is a copy from the last RefreshGuild, while HasGuild
// is read live and turns the answer to false as soon as the guild is gone.
bool GuildWarRoomUI::IsOfficer() const
{
    return GameFlow::Instance().Client().CommunicationData().HasGuild() &&
           (myFunc == GuildModel::FuncVicePresident || myFunc == GuildModel::FuncPresident);
}

// Besides filling the widgets, takes the snapshot that OnUIRefresh compares against: guildData,
// versionGuild, versionForces and battleStopAt.
void GuildWarRoomUI::RefreshGuild()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const bool hasGuild = client.CommunicationData().HasGuild();
    guildData = PlayerSession::Current().Guild().GuildData;
    // Until the guild data is there, a guild member ranks as a plain member, so the officer
    // controls stay off.
    myFunc = hasGuild ? GuildModel::FuncMember : 0;
    if (guildData)
        myFunc = guildData->GetFuncOfMember(client.IndexModel().UserId());
    const bool officer = IsOfficer();
    objGroupGuild.SetActive(officer);
    objRegister.SetInteractable(officer);
    objSetupTitle.SetActive(officer);
    objSetupForces.SetActive(hasGuild);
    if (guildData) {
        versionGuild = guildData->Version();
        guildIcon.SetSprite(VelmorAssets::GetGuildIcon(guildData->Icon()));
        guildName.SetText(UIHelper::FixStringName(guildData->Name()));
        guildPower.SetText(UIHelper::GuildFigure(guildData->Power()));
    }
    const BattleModel& battle = client.BattleData();
    versionForces = battle.Version();
    // The mark shows while heroes are missing from the war force: with a TroopSize of 5, four
    // deployed heroes show it and five hide it.
    objNotifyForces.SetActive(DataHelper::NumDeployHeroes(battle.GuildWarForce(), &client) < battle.TroopSize());
    battleStopAt = battle.GuildWarTime().At(1);
}

void GuildWarRoomUI::OnUIRefresh()
{
    // versionGuild starts at 0 and is set only from guild data, so nothing is compared before such
    // data has been shown.
    if (versionGuild < 1)
        return;
    const ClientModel& client = GameFlow::Instance().Client();
    const BattleModel& battle = client.BattleData();
    // This test has to come before RefreshGuild, which also stores battleStopAt: in the other
    // order a changed time would be taken over unnoticed and the rooms would not be fetched again.
    if (battle.GuildWarTime().At(1) != battleStopAt)
        RefreshGuildRoom();
    // Comparing the Ref as well as the version catches a replaced guild object whose version
    // happens to equal the old one.
    const Ref<GuildModel>& guild = PlayerSession::Current().Guild().GuildData;
    if (!client.CommunicationData().HasGuild() || !guild || guild != guildData || guild->Version() != versionGuild ||
        battle.Version() != versionForces)
        RefreshGuild();
}

void GuildWarRoomUI::RefreshGuildRoom()
{
    // Stored before the request goes out, so UI refreshes that come while the reply is pending do
    // not ask again.
    battleStopAt = GameFlow::Instance().Client().BattleData().GuildWarTime().At(1);
    FetchPage(currentPage);
}

void GuildWarRoomUI::FetchPage(int page)
{
    // The reply callback owns this token and pageOnItsWay only watches it. A new allocation for
    // each request gives it an identity: two requests for page 1 hold equal numbers but different
    // pointers.
    auto onItsWay = std::make_shared<const int>(page);
    pageOnItsWay = onItsWay;
    // The page moves with a page that came: after a failure the rows and the page shown still agree.
    GameFlow::Instance().NET_FetchGuildWarRooms(page, NUM_ROOMS_PER_PAGE,
                                                Owned([this, onItsWay](const FetchListRoomResponse& reply) {
                                                    // A reply to an older request leaves the newer
                                                    // request's mark alone. The mark is cleared before
                                                    // the success test, so a failed fetch no longer
                                                    // counts as on its way either.
                                                    if (pageOnItsWay.lock() == onItsWay)
                                                        pageOnItsWay.reset();
                                                    if (!reply.Success())
                                                        return;
                                                    // Has to precede RefreshList, which clamps and
                                                    // prints currentPage.
                                                    currentPage = *onItsWay;
                                                    RefreshList(reply.ListRoom, reply.BoardSize);
                                                }));
}

int GuildWarRoomUI::PageToStepFrom() const
{
    // A tap while a page is on its way steps from that page, so two taps never ask for the same one. The loading
    // cover tells nothing: any reply lifts it.
    const std::shared_ptr<const int> onItsWay = pageOnItsWay.lock();
    return onItsWay ? *onItsWay : currentPage;
}

void GuildWarRoomUI::NextPage()
{
    // With 3 pages and page 0 shown, two quick taps ask for pages 1 and 2; a third works out 3,
    // past the last index 2, and asks for nothing.
    const int page = PageToStepFrom() + 1;
    if (page > numPages - 1)
        return;
    FetchPage(page);
}

void GuildWarRoomUI::PrevPage()
{
    const int page = PageToStepFrom() - 1;
    if (page < 0)
        return;
    FetchPage(page);
}

void GuildWarRoomUI::FillRow(int row)
{
    const GuildWarRoomModel& room = *roomList.at(static_cast<size_t>(row));
    // The action carries the row number, not the room, so the room is looked up in whatever list
    // is held when the tap comes.
    const Callback<> action = Owned([this, row] { ActionRoom(row); });
    if (room.IsOpen()) {
        GuildWarRoomIdleCell& cell = m_tableView.Dequeue<GuildWarRoomIdleCell>(idleCells);
        cell.Show(row, room, IsOfficer());
        // Set on each fill, since a dequeued cell may have served another row before.
        cell.ButtonAction.OnClick().Set(action);
        return;
    }
    GuildWarRoomPlayingCell& cell = m_tableView.Dequeue<GuildWarRoomPlayingCell>(playingCells);
    cell.Show(row, room);
    // Watching another guild's war is not offered.
    cell.ButtonView.SetGrey(true);
    cell.ButtonEnter.OnClick().Set(action);
    cell.ButtonView.OnClick().Set(Callback<>());
}

// A room that is no longer open leads into the war if the player's guild is in it. An open room
// needs an officer: one of the host guild withdraws it, one of another guild accepts it through
// the pledge dialog.
void GuildWarRoomUI::ActionRoom(int index)
{
    if (index < 0 || index >= static_cast<int>(roomList.size()))
        return;
    // The Ref is copied because the callbacks below still use the room after a reply may have
    // replaced roomList.
    const Ref<GuildWarRoomModel> room = roomList[static_cast<size_t>(index)];
    GameFlow& flow = GameFlow::Instance();
    const ClientModel& client = flow.Client();
    const int guildId = client.CommunicationData().GuildId();
    if (!room->IsOpen()) {
        // The player's own war room, which the battle model names, whatever the row's id.
        if (room->HasGuild(guildId))
            EnterWar(WarKind::Guild, WarEntry::Stacked);
        return;
    }
    // The rank is read from the live guild data rather than from myFunc, which dates from the last
    // RefreshGuild.
    const Ref<GuildModel>& guild = PlayerSession::Current().Guild().GuildData;
    const int func = guild ? guild->GetFuncOfMember(client.IndexModel().UserId()) : 0;
    if (guildId <= 0 || (func != GuildModel::FuncVicePresident && func != GuildModel::FuncPresident))
        return;
    if (room->HostId() == guildId) {
        flow.NET_DestroyGuildWarRoom(room->Id(), Owned([this](bool success) {
                                         if (success)
                                             FetchPage(currentPage);
                                     }));
        return;
    }
    OpenAfterPowerRefresh<AcceptGuildWarRequestUI>(
        "UI/AcceptGuildWarRequestUI",
        GameUI::Instance().Owned([self = Weak<GuildWarRoomUI>(this), room](AcceptGuildWarRequestUI& dialog) {
            // This callback holds the dialog by reference, so it is made through the dialog's own
            // Owned. The room list is held weakly, as it may be gone by the time the reply comes.
            dialog.Show(room, dialog.Owned([self, room, &dialog](int power) {
                GameFlow::Instance().NET_AcceptGuildWarRequest(room->Id(), power, RefetchThenClose(self, dialog));
            }));
        }));
}

void GuildWarRoomUI::Register()
{
    // Takes the same course as accepting a room, but the dialog hands over a start time along with
    // the share.
    OpenAfterPowerRefresh<RegisterGuildWarUI>(
        "UI/RegisterGuildWarUI",
        GameUI::Instance().Owned([self = Weak<GuildWarRoomUI>(this)](RegisterGuildWarUI& dialog) {
            dialog.Show(dialog.Owned([self, &dialog](std::int64_t startAt, int power) {
                GameFlow::Instance().NET_CreateGuildWarRoom(startAt, power, RefetchThenClose(self, dialog));
            }));
        }));
}

// Asks the server to update the power first and opens the dialog only on success; a failure opens
// nothing. The path is copied into a string because the reply comes later, when the viewed
// characters may no longer exist.
template <class Dialog>
void GuildWarRoomUI::OpenAfterPowerRefresh(std::string_view path, Callback<Dialog&> fill)
{
    // The guild stays committed while the dialog is open; closing it, whatever came of it, unlocks.
    GameFlow::Instance().NET_LMCUpdatePower(Owned([path = std::string(path), fill](bool success) {
        if (success)
            OpenDialog<Dialog>(path, fill, [] { GameFlow::Instance().NET_LMCUnlockAction(); });
    }));
}

Callback<bool> GuildWarRoomUI::RefetchThenClose(const Weak<GuildWarRoomUI>& rooms, DialogController& dialog)
{
    // A failed request leaves the dialog open. After a success the shown page is fetched again if
    // the room list still exists, and the dialog closes either way.
    return dialog.Owned([rooms, &dialog](bool success) {
        if (!success)
            return;
        if (rooms)
            rooms->FetchPage(rooms->currentPage);
        dialog.Close();
    });
}

void GuildWarRoomUI::ShowGuildWarForce()
{
    OpenWarForceSetup({.Force = GameFlow::Instance().Client().BattleData().GuildWarForce(),
                       .OnConfirm = [](const ArmyForceParams& forces, const Callback<>& close) {
                           // The setup's close callback travels with the request, so the reply
                           // decides whether the setup closes, not the tap on confirm.
                           GameFlow::Instance().NET_SetupGuildWarForce(forces, CloseWhenTaken(close),
                                                                       Command::LmcSetupForce);
                       }});
}

void GuildWarRoomUI::ShowSetupTitle()
{
    // The title dialog opens only after the guild data has been fetched anew. Closing it passes
    // false to NET_ListenGuildSync for the guild-war screen.
    GameFlow::Instance().NET_FetchGuildData(Owned([](bool success) {
        if (!success)
            return;
        OpenDialog<GuildWarAssignTitleUI>(
            "UI/GuildWarAssignTitleUI", GameUI::Instance().Owned([](GuildWarAssignTitleUI& dialog) { dialog.Show(); }),
            [] { GameFlow::Instance().NET_ListenGuildSync(SyncedScreen::GuildWar, false); });
    }));
}

void GuildWarRoomUI::ShowHelp()
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::GuildWarTitle),
                                   TextData::getClientText(Text::GuildWarHelp), TextAlignment::Left, HelpWidth);
}

} // namespace velmor
