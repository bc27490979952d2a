/*
 * Shows the stage before a siege: the citadel's owner, the player's guild, the schedule and the
 * registered guilds. Show takes the registration record from the session and draws all of it;
 * after that OnUIRefresh redraws the guild list when the record's version moves, and otherwise
 * recomputes the Register and Play buttons when the whole second changes. RefreshGuildList settles
 * isRegisteredGuild, which RefreshPlay depends on. The record or its data may be absent, and the
 * dialog then draws its empty state.
 */
#include "features/siege/register/ColoaWarRegisterUI.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "engine/core/Time.h"
#include "engine/widgets/RichText.h"
#include "features/siege/CoLoaWarHelpUI.h"
#include "features/war/OpenWarForces.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/StockText.h"
#include "ui_common/text/TimeText.h"

#include <cmath>

namespace velmor {

namespace {

/// Play opens this long before the start.
constexpr std::int64_t PlayOpensEarly = 300;

/// A time or hour that the reply lacks reads 0.
template <class T>
T ValueAt(const std::vector<T>& values, size_t index)
{
    return index < values.size() ? values[index] : T{};
}

std::string GuildName(const GuildModel& guild)
{
    // Escaped so that characters in the name are displayed and not read as rich text markup.
    return Format("《{0}》", RichText::Escape(guild.Name()));
}

// Folds two absences, no record and a record without data, into one null for callers to test. The
// pointer is borrowed from the record, so each method fetches it afresh and does not keep it.
const CLFetchRegisterDataResponse* DataOf(const Ref<CoLoaRegisterData>& info)
{
    return info ? info->Data.Get() : nullptr;
}

} // namespace

VELMOR_CONTROLLER(CoLoaWarRegisteredGuildCell);
VELMOR_CONTROLLER(ColoaWarRegisterUI);

void CoLoaWarRegisteredGuildCell::Show(const GuildModel& guildInfo) const
{
    guildIcon.SetSprite(VelmorAssets::GetGuildIcon(guildInfo.Icon()));
    guildName.SetText(GuildName(guildInfo));
    guildPower.SetText(UIHelper::GuildFigure(guildInfo.Power()));
    // Registered guilds are the attackers, so this is the attack bonus; the owner's panel shows
    // its defence bonus instead.
    guildStrong.SetText(UIHelper::GuildFigure(guildInfo.CoLoaBonusAtkStrong()));
}

void ColoaWarRegisterUI::OnCreate()
{
    m_tableView.SetSource(*this, {.rowCount =
                                      [this] {
                                          // Without data the table has no rows, which is what lets
                                          // FillRow use the data without a null check.
                                          const auto* data = DataOf(registerInfo);
                                          return data ? static_cast<int>(data->RegisteredGuilds.size()) : 0;
                                      },
                                  .fillRow = [this](int row) { FillRow(row); }});
}

void ColoaWarRegisterUI::Show(Callback<> onClose)
{
    dialogAnim->PlayShow(std::move(onClose));
    Show();
}

void ColoaWarRegisterUI::Show()
{
    // This record is kept until the next Show; changes within it are noticed through its Version.
    registerInfo = PlayerSession::Current().Wars().CoLoaRegisterData;
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    const Ref<GuildModel> owner = data ? data->OwnerGuild : nullptr;
    objOwnerInfo.SetActive(static_cast<bool>(owner));
    objOwnerNone.SetActive(!owner);
    if (owner) {
        ownerIcon.SetSprite(VelmorAssets::GetGuildIcon(owner->Icon()));
        ownerName.SetText(GuildName(*owner));
        ownerPower.SetText(UIHelper::GuildFigure(owner->Power()));
        ownerStrong.SetText(UIHelper::GuildFigure(owner->CoLoaBonusDefStrong()));
    }
    const Ref<GuildModel> mine = data ? data->MyGuild : nullptr;
    objMyGuildInfo.SetActive(static_cast<bool>(mine));
    objGuildNone.SetActive(!mine);
    if (mine) {
        guildIcon.SetSprite(VelmorAssets::GetGuildIcon(mine->Icon()));
        guildName.SetText(GuildName(*mine));
    }
    const std::vector<int> hours = data ? data->Hours : std::vector<int>{};
    // The second number is padded to two digits: {20, 5} reads 20:05, and a missing list reads
    // 0:00.
    warMatchTime.SetText(Format("{0}:{1:00}", ValueAt(hours, 0), ValueAt(hours, 1)));
    const std::vector<std::int64_t> opens = data ? data->RegisterTime : std::vector<std::int64_t>{};
    registerTime.SetText(Format("{0} - {1}", UIHelper::LocalTime(ValueAt(opens, 0)).ToString("HH:mm"),
                                UIHelper::LocalTime(ValueAt(opens, 1)).ToString("HH:mm")));
    RefreshForceBadge();
    versionRegister.Reset();
    RefreshGuildList();
}

void ColoaWarRegisterUI::OnUIRefresh()
{
    if (registerInfo && versionRegister.Changed(registerInfo->Version)) {
        versionRegister.Reset();
        // Returns at once because RefreshGuildList ends in RefreshPlay, which also brings preSec
        // up to date.
        return RefreshGuildList();
    }
    if (static_cast<std::int64_t>(std::floor(Time::Now())) != preSec)
        RefreshPlay();
}

void ColoaWarRegisterUI::RefreshForceBadge()
{
    const ClientModel& client = GameFlow::Instance().Client();
    // Runs on Show and again after new forces are accepted, so the badge follows what the client
    // model holds.
    objNotifyForce.SetActive(
        DataHelper::CheckNotofyForcesWithFullSoldier(client.BattleData().CoLoaData().WarForce(), client) != 0);
}

void ColoaWarRegisterUI::RefreshGuildList()
{
    // The result is dropped: the call only lets the watch take in the version being drawn, so that
    // OnUIRefresh reacts to later ones.
    if (registerInfo)
        versionRegister.Changed(registerInfo->Version);
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    const int myGuildId = GameFlow::Instance().Client().CommunicationData().GuildId();
    // Cleared first, so that a record without data leaves the player unregistered.
    isRegisteredGuild = false;
    if (data) {
        // Show draws the icon and name once, whereas these two figures are redrawn with each new
        // version.
        if (data->MyGuild) {
            guildPower.SetText(UIHelper::GuildFigure(data->MyGuild->Power()));
            guildStrong.SetText(UIHelper::GuildFigure(data->MyGuild->CoLoaBonusAtkStrong()));
        }
        const auto takesPart = [myGuildId](const Ref<GuildModel>& guild) { return guild && guild->Id() == myGuildId; };
        // A player without a guild id above 0 never counts as registered. The owner's guild takes
        // part too, even when it is not in the list of registered guilds.
        isRegisteredGuild =
            myGuildId > 0 && (std::ranges::any_of(data->RegisteredGuilds, takesPart) || takesPart(data->OwnerGuild));
    }
    // Must follow the lines above, since it reads the flag they set.
    RefreshPlay();
    m_tableView.ReloadData();
    objEmpty.SetActive(!data || data->RegisteredGuilds.empty());
}

void ColoaWarRegisterUI::RefreshPlay()
{
    preSec = static_cast<std::int64_t>(std::floor(Time::Now()));
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    const std::int64_t now = GameFlow::Instance().Client().ServerNow();
    const std::int64_t start = data ? ValueAt(data->StartTime, 0) : 0;
    const std::int64_t end = data ? ValueAt(data->StartTime, 1) : 0;
    // For a registered guild with start 10000 and end 13600, both buttons show from 9700 to 9999,
    // Play alone from 10000 to 13600, and neither afterwards. A guild that is not registered sees
    // Register at any time and never Play.
    objBtnRegister.SetActive(!isRegisteredGuild || now < start);
    objBtnPlay.SetActive(isRegisteredGuild && start - PlayOpensEarly <= now && now <= end);
}

void ColoaWarRegisterUI::FillRow(int row)
{
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    const Ref<GuildModel>& guild = data->RegisteredGuilds.at(static_cast<size_t>(row));
    m_tableView.Dequeue<CoLoaWarRegisteredGuildCell>().Show(*guild);
}

void ColoaWarRegisterUI::Register()
{
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    // The list changes with the server's next registration push, not with this reply.
    GameFlow::Instance().NET_COLOA_Register(data ? data->SessionId : 0, {});
}

void ColoaWarRegisterUI::Play()
{
    const CLFetchRegisterDataResponse* data = DataOf(registerInfo);
    // The siege state is entered only once the map request has succeeded; on failure the player
    // stays in this dialog.
    GameFlow::Instance().NET_COLOA_GetMap(data ? data->SessionId : 0, 0, Owned([](bool ok) {
                                              if (ok)
                                                  GameFlow::Instance().States().PushGameState(GameState::CoLoaWar);
                                          }),
                                          true);
}

void ColoaWarRegisterUI::SetupWarForces()
{
    const auto confirm = [this](const ArmyForceParams& forces, const Callback<>& close) {
        // The close callback is captured by value because the reply comes after confirm has
        // returned. It is called only on success, so refused forces leave the setup open for
        // another try.
        GameFlow::Instance().NET_COLOA_SetupForces(forces, Owned([this, close](bool ok) {
                                                       if (!ok)
                                                           return;
                                                       RefreshForceBadge();
                                                       close();
                                                   }));
    };
    OpenWarForceSetup(
        {.Force = GameFlow::Instance().Client().BattleData().CoLoaData().WarForce(), .OnConfirm = Owned(confirm)});
}

void ColoaWarRegisterUI::ShowHelp()
{
    OpenDialog<CoLoaWarHelpUI>("UI/CoLoaWarHelpUI");
}

} // namespace velmor
