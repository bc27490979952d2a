/*
 * Runs the registration tab: four sub-tabs behind toggles, of which one group is active at a time.
 * A toggle turning on leads to OnTabChanged, which switches the groups and refreshes what the
 * chosen sub-tab shows. While registration is up, OnRefreshUI compares the shown session with
 * remembered values each time it is called and rewrites only what has changed; the leaderboard is
 * instead checked by version when it is selected. Registering and setting up forces go to the
 * server, and their replies refresh the labels.
 */
#include "features/arena/ArenaTabRegister.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/arena/ArenaTopCell.h"
#include "features/arena/ArenaUI.h"
#include "features/war/OpenWarForces.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

using TextData::getClientText;

namespace {

const ArenaModel& Arena()
{
    return GameFlow::Instance().Client().BattleData().ArenaData();
}

Text StatusText(ArenaModel::Registration status)
{
    switch (status) {
    case ArenaModel::Registration::Registered:
        return Text::ArenaRegistered;
    case ArenaModel::Registration::LevelTooLow:
        return Text::ArenaLevelTooLow;
    case ArenaModel::Registration::WrongSession:
        return Text::ArenaWrongSession;
    case ArenaModel::Registration::Open:
        return Text::ArenaRegistrationOpen;
    // Closed leaves the switch for the last return, which also serves a value that no case lists.
    case ArenaModel::Registration::Closed:
        break;
    }
    return Text::ArenaRegistrationClosed;
}

// Copies the references in the map's own iteration order, so that order becomes the row order and
// a table can reach a row by index.
std::vector<Ref<ArenaTopElement>> ValuesOf(const SyncMapModel<ArenaTopElement>& map)
{
    std::vector<Ref<ArenaTopElement>> rows;
    rows.reserve(static_cast<size_t>(map.Count()));
    for (const auto& [id, element] : map)
        rows.push_back(element);
    return rows;
}

} // namespace

VELMOR_CONTROLLER(ArenaTabRegister);

void ArenaTabRegister::OnCreate()
{
    // The index is captured by value, since each handler outlives the loop. A change of sub-tab
    // turns one toggle off and another on, and only the one turned on may act.
    for (size_t index = 0; index < subTabs.size(); ++index)
        subTabs[index].Selector.OnChanged().Add(Owned([this, index](bool on) {
            if (on)
                OnTabChanged(static_cast<SubTab>(index));
        }));
    // The callbacks keep references to the table and the vector, which is sound because both
    // arguments are members and not locals. They read the vector at the time of the call, so
    // RefreshLeaderboard can assign new contents and reload without binding again.
    const auto bind = [this](const TableView& table, const std::vector<Ref<ArenaTopElement>>& rows) {
        table.SetSource(*this, {.rowCount = [&rows] { return static_cast<int>(rows.size()); },
                                .fillRow =
                                    [&table, &rows](int row) {
                                        table.Dequeue<ArenaTopCell>().Show(row, *rows[static_cast<size_t>(row)]);
                                    }});
    };
    bind(m_tableView1, listWarriors1);
    bind(m_tableView2, listWarriors2);
}

void ArenaTabRegister::OnShown()
{
    // With no sub-tab remembered, as at first or after Clean, registration is chosen. Otherwise
    // the remembered one is run again, so its data catches up with changes made while the tab was
    // hidden.
    if (!activeGroup)
        ShowTab(SubTab::Register);
    else
        OnTabChanged(*activeGroup);
}

void ArenaTabRegister::OnHidden() {}

void ArenaTabRegister::ShowTab(SubTab tab)
{
    const Toggle& selector = Slot(tab).Selector;
    // A toggle that is already on has no change to report, so the switch is made directly;
    // otherwise turning it on reaches OnTabChanged through the handler set in OnCreate.
    if (selector.IsOn())
        OnTabChanged(tab);
    else
        selector.SetOn(true);
}

void ArenaTabRegister::OnTabChanged(SubTab tab)
{
    for (size_t index = 0; index < subTabs.size(); ++index)
        subTabs[index].Group.SetActive(static_cast<SubTab>(index) == tab);
    activeGroup = tab;
    if (tab == SubTab::Register) {
        RefreshStatus();
        RefreshNumRegistered();
        RefreshForces();
    } else if (tab == SubTab::Leaderboard) {
        const ArenaSessionModel& session = ShownSession();
        // The flag forces a rebuild after Clean, which empties the lists but leaves the remembered
        // version as it was. The id is written by RefreshStatus, the version by
        // RefreshLeaderboard.
        if (!hasLists || session.Id() != arenaSessionId || session.Version() != arenaSessionVersion)
            RefreshLeaderboard();
        // The player's own championships come from the arena model and not from the session, so
        // they follow a version of their own.
        if (Arena().Version() != arenaDataVersion)
            RefreshPlayerRank();
    }
}

void ArenaTabRegister::OnRefreshUI(UIController&)
{
    if (activeGroup != SubTab::Register)
        return;
    const ArenaSessionModel& session = ShownSession();
    // RefreshStatus stores the new id, which keeps this branch from running again on the next
    // call.
    if (session.Id() != arenaSessionId) {
        RefreshStatus();
        RefreshNumRegistered();
        return;
    }
    // The deadline itself counts as over: with StopRegisterAt at 1000, a server time of 999 does
    // nothing and 1000 refreshes the status. The flag makes that happen once and not on every
    // later call.
    if (!timeupForRegister && Client().ServerNow() >= session.StopRegisterAt()) {
        timeupForRegister = true;
        RefreshStatus();
        return;
    }
    if (session.NumOfRegister() != numRegistered)
        RefreshNumRegistered();
}

void ArenaTabRegister::Clean()
{
    timeupForRegister = false;
    // An empty value sends the next OnShown to the registration sub-tab.
    activeGroup.reset();
    listWarriors1.clear();
    listWarriors2.clear();
    hasLists = false;
    arenaSessionId = 0;
}

void ArenaTabRegister::RefreshStatus()
{
    const ArenaSessionModel& session = ShownSession();
    arenaSessionId = session.Id();
    const ArenaModel::Registration status =
        Arena().RegistrationStatus(session, Client().GameModel().Level(), Client().ServerNow());
    registerStatus.SetText(getClientText(StatusText(status)));
    // Open is the one status that enables the button, so a player who has already registered finds
    // it grey, just like one whose level is too low.
    const bool open = status == ArenaModel::Registration::Open;
    btnRegister.SetInteractable(open);
    btnRegister.SetGrey(!open);
}

void ArenaTabRegister::RefreshNumRegistered()
{
    // The number is remembered as well as shown, because OnRefreshUI compares against it to decide
    // whether the label needs new text.
    numRegistered = ShownSession().NumOfRegister();
    numOfRegister.SetText(StringHelper::FormatNumberDecimal(numRegistered));
}

void ArenaTabRegister::RefreshForces() const
{
    objNotifyForce.SetActive(DataHelper::CheckNotofyForcesWithFullSoldier(Arena().WarForce(), Client()) != 0);
}

void ArenaTabRegister::RefreshLeaderboard()
{
    const ArenaSessionModel& session = ShownSession();
    // Stored with the lists it describes; OnTabChanged skips the rebuild for as long as it
    // matches.
    arenaSessionVersion = session.Version();
    listWarriors1 = ValuesOf(session.TopLight());
    listWarriors2 = ValuesOf(session.TopMiddle());
    hasLists = true;
    m_tableView1.ReloadData();
    m_tableView2.ReloadData();
}

void ArenaTabRegister::RefreshPlayerRank()
{
    const ArenaModel& arena = Arena();
    arenaDataVersion = arena.Version();
    const ClientModel& client = Client();
    const int warlord = client.UserHeroes().WarlordId();
    // ArenaTopCell prints the name as it is given, so it has to be prepared here, before it is
    // passed on.
    const std::string name = UIHelper::FixStringName(client.IndexModel().RoleId());
    const std::string& userId = client.IndexModel().UserId();
    playerLightRank->Show(warlord, name, userId, arena.NumOfLightChampion());
    playerMiddleRank->Show(warlord, name, userId, arena.NumOfMiddleChampion());
}

void ArenaTabRegister::Register()
{
    // The status is worked out again whether the request succeeded or not, so the reply's flag is
    // not read.
    GameFlow::Instance().NET_ArenaRegister(Owned([this](bool) { RefreshStatus(); }));
}

void ArenaTabRegister::SetupForces()
{
    // The setup window closes only once the server has taken the forces; a refusal leaves it open
    // with the player's choice. The close callback is copied into the reply handler because the
    // reply comes after this lambda's reference has ended.
    const auto confirm = [this](const ArmyForceParams& forces, const Callback<>& close) {
        GameFlow::Instance().NET_ArenaSetupForce(forces, Owned([this, close](bool taken) {
                                                     if (!taken)
                                                         return;
                                                     RefreshForces();
                                                     close();
                                                 }));
    };
    OpenWarForceSetup({.Force = Arena().WarForce(), .OnConfirm = Owned(confirm)});
}

} // namespace velmor
