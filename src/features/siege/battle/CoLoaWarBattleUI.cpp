/*
 * Runs the siege battle screen: it draws the session and the player's own war data, and closes
 * itself when the siege ends or the player's room is no longer this one. OnCreate checks the map,
 * then Show stores the session before Init draws the first state. From there OnUIRefresh compares
 * version counters and redraws the parts that changed, while RefreshTimer follows the server's
 * second for clocks, countdown and expiring protection. Refresh methods that record a version keep
 * the next pass from repeating their work. The rest opens windows over the map and answers what
 * the shared war windows ask.
 */
#include "features/siege/battle/CoLoaWarBattleUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/VelmorSettings.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RichText.h"
#include "features/battle/forces/OpenForceSetup.h"
#include "features/siege/CoLoaWarHelpUI.h"
#include "features/siege/battle/CoLoaSiegeWording.h"
#include "features/siege/rank/CoLoaWarRankUI.h"
#include "features/social/chat/OpenChat.h"
#include "features/war/OpenWarPanels.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/GameUI.h"
#include "ui_common/chat/ChatLine.h"
#include "ui_common/chat/ChatLineContent.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

using TextData::getClientText;

constexpr int StartsSoonSeconds = 300;
constexpr int ItemArrow = 84;
constexpr int ItemProtect = 85;

std::string Figure(std::int64_t value)
{
    return StringHelper::FormatNumberDecimal(value);
}

} // namespace

VELMOR_CONTROLLER(CoLoaWarBattleUI);

// Files the laid-out cells by id and refuses a broken layout with LayoutError: an id outside 0 to
// CELL_NUM - 1, a repeated id, or a ready flag that differs from the model's. The null count
// afterwards finds ids that no cell took, so later lookups by id meet a cell.
void CoLoaWarBattleUI::OnCreate()
{
    for (CoLoaBattleCell& cell : cellList) {
        if (cell.CellId < 0 || cell.CellId >= CELL_NUM || cells.at(static_cast<size_t>(cell.CellId)) ||
            cell.IsReadyCell != ColoaCellModel::IsReadyCell(cell.CellId))
            throw LayoutError(Format("{0}: cell {1} is out of place", GetNode().Describe(), cell.CellId));
        cells.at(static_cast<size_t>(cell.CellId)) = &cell;
        if (cell.IsReadyCell)
            cell.OnTap().Add(Owned([this, id = cell.CellId] { Go(id); }));
    }
    if (std::ranges::count(cells, nullptr) > 0)
        throw LayoutError(Format("{0}: the map lacks cells", GetNode().Describe()));
    for (const Button& button : buttonsSetupForces)
        button.OnClick().Add(Owned(&CoLoaWarBattleUI::SetupForces));
    // 87 and 86 are the instant items of UseItem; the two below need a target.
    btnNhanSam.OnClick().Add(Owned([this] { UseItem(87); }));
    btnCoVu.OnClick().Add(Owned([this] { UseItem(86); }));
    objItemXaTien.OnClick().Add(Owned([this] { UseItem(ItemArrow); }));
    objItemBaoHo.OnClick().Add(Owned([this] { UseItem(ItemProtect); }));
}

void CoLoaWarBattleUI::Show(Ref<CoLoaSessionModel> battleData, int battleId, Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    // The session must be in place before Init, which reads it from its first steps on.
    _battleData = std::move(battleData);
    _battleId = battleId;
    itemXaTien.SetSprite(UIHelper::GetItemIcon(ItemArrow));
    itemBaoHo.SetSprite(UIHelper::GetItemIcon(ItemProtect));
    Init();
}

void CoLoaWarBattleUI::Close()
{
    isRunningBattle = false;
    StopAllRoutines();
    dialogAnim->Close();
}

void CoLoaWarBattleUI::OnUIRemoved()
{
    StopAllRoutines();
}

const TDCModel& CoLoaWarBattleUI::PlayerData() const
{
    return GameFlow::Instance().Client().BattleData().CoLoaData();
}

std::int64_t CoLoaWarBattleUI::ServerNow() const
{
    return GameFlow::Instance().Client().ServerNow();
}

// Index 0 is the second the siege begins, index 1 the second it ends.
std::int64_t CoLoaWarBattleUI::StartTime(int index) const
{
    return _battleData->StarTime().At(index);
}

int CoLoaWarBattleUI::FiguresMade() const
{
    return battlePlayer.Made() + lostHpEffect.Made() + appearEffect.Made() + hitEffect.Made() + arrowEffect.Made() +
           defendAuraEffect.Made() + selectedEffect.Made();
}

void CoLoaWarBattleUI::Init()
{
    Scene::Current().UpdateLayouts();
    const CoLoaSessionModel& session = *_battleData;
    // Needed first: the reborn timers, the move hints and the setup buttons pick their side by it.
    playerIsDef = session.SideOf(GameFlow::Instance().Client().CommunicationData().GuildId()) == CoLoaSide::Defender;
    // Holds the user id despite its name; RefreshLatestChat compares it with a record's sender id.
    myPlayerName = GameFlow::Instance().Client().IndexModel().UserId();
    for (const Image& icon : defGuildIcon) {
        icon.SetActive(session.HasOwner());
        icon.SetSprite(VelmorAssets::GetGuildIcon(session.OwnerGuildIcon()));
    }
    objBtnSetupTeamDef.SetActive(playerIsDef);
    objBtnSetupTeamAtk.SetActive(!playerIsDef);
    // Damages shown before the screen opened are not shown again.
    _decHpOfCastle.clear();
    notifyMsg->SetDataSource(*this, *this);

    RefreshUsableItems();
    RefreshPlayerInfo();
    RefreshTopGuilds();
    UpdatePlayerPos();
    SyncMap(false);
    RefreshDefenseAuraEffects();
    RefreshLogLine();
    // The screen keeps its own health figure, which RefreshCastleHp draws; that method does not
    // read the session's current health.
    hpOfCastle = session.HealOfCastle();
    RefreshCastleHp();
    RefreshLatestChat();
    RefreshResources();
    // Set before RefreshTimer, which may turn it off again and close the screen if the siege is
    // already over.
    isRunningBattle = true;
    RefreshTimer(true);
    initialized = true;
}

void CoLoaWarBattleUI::OnUIRefresh()
{
    if (!_battleData)
        return;
    if (ServerNow() != preSec) {
        if (!RefreshTimer(false))
            return;
    }
    if (!isRunningBattle)
        return;
    const CoLoaSessionModel& session = *_battleData;
    const Ref<const CLGetMapResponse>& latest = PlayerSession::Current().Wars().CoLoaMoveInfo;
    // A new move step triggers a sync even when the cells' version stands still.
    if (tilesVersion.Changed(session.Cells().Version()) || (latest && latest->MoveStep != playMoveStep)) {
        tilesVersion.Reset();
        SyncMap(true);
    }
    if (versionBuffProtect.Changed(session.BuffProtect().Version()))
        RefreshDefenseAuraEffects();
    if (!isCountDownStart)
        RefreshReadyTimers();

    const TDCModel& player = PlayerData();
    if (logsVersion.Changed(session.Logs().Version()))
        RefreshLogLine();
    if (playerVersion.Changed(player.Version())) {
        // Read into a variable so that both versions are recorded; inside the || a changed
        // inventory would skip the second check.
        const bool delays = delayItemVersion.Changed(player.DelayItems().Version());
        if (inventoryVersion.Changed(player.Items().Version()) || delays)
            RefreshUsableItems();
        RefreshPlayerInfo();
    }
    if (topVersion.Changed(session.Top2Guilds().Version()))
        RefreshTopGuilds();
    if (chatVersion.Changed(PlayerSession::Current().Chat().ChatVersion()))
        RefreshLatestChat();
    // Resources are also redrawn on a clock that RefreshResources sets, even with no new version.
    if (versionGame.Changed(GameFlow::Instance().Client().GameModel().Version()) || Time::Now() >= nextRefreshDataTime)
        RefreshResources();
}

// Returns false once the screen has closed, either because the player's room changed or because
// the end was reached. The end second itself is over: with an end of 1000, clock 999 leaves 1 and
// goes on, 1000 leaves 0 and closes.
bool CoLoaWarBattleUI::RefreshTimer(bool init)
{
    if (_battleId != PlayerData().RoomId()) {
        isRunningBattle = false;
        Close();
        return false;
    }
    // The siege is counted on the server's clock, so its timers turn with the server's second.
    preSec = ServerNow();
    const std::int64_t remaining = SaturatingSub(StartTime(1), preSec);
    isRunningBattle = remaining > 0;
    remainingTime.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(std::max<std::int64_t>(remaining, 0))));
    RefreshWaitingReborn();
    // Once the countdown has ended this is skipped until another Init, so the work at its end is
    // not repeated every second.
    if (init || isCountDownStart)
        RefreshCountDownStart();
    if (!isCountDownStart) {
        for (RunningTimerGroup& timer : itemTimers)
            if (timer.RunningTimer())
                timer.RefreshTimer();
        const std::int64_t now = ServerNow();
        // Walks backwards while erasing. With players 3, 5, 8 and 5 expired, erase returns the
        // position of 8, and the reverse iterator made from it stands on 3, the next to visit. The
        // id is copied first because erasing ends the iterator's use.
        for (auto id = activeBuffPlayers.rbegin(); id != activeBuffPlayers.rend();) {
            const int playerId = *id;
            // Protection still holds in its last second; it goes when the clock passes it.
            if (_battleData->BuffProtect().Get(playerId) < now) {
                id = std::make_reverse_iterator(activeBuffPlayers.erase(std::next(id).base()));
                StartRoutine(RemoveExpiredProtect(playerId));
            } else {
                ++id;
            }
        }
    }
    if (isRunningBattle)
        return true;
    Close();
    return false;
}

void CoLoaWarBattleUI::RefreshCountDownStart()
{
    const std::int64_t seconds = SaturatingSub(StartTime(0), ServerNow());
    const bool wasCounting = isCountDownStart;
    // The starting second still counts down: start 1000 at clock 1000 gives 0, at 1001 it gives -1
    // and the siege is on.
    isCountDownStart = seconds >= 0;
    if (isCountDownStart) {
        countdownGroup.SetActive(true);
        startingCountdown.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(seconds)));
        // At 300 seconds left the colour switches; at 301 it is still the usual one.
        startingCountdown.SetColor(seconds <= StartsSoonSeconds ? Color(TextColor::SiegeStartsSoon)
                                                                : Color(TextColor::SiegeAllyFigure));
        return;
    }
    countdownGroup.SetActive(false);
    UpdatePlayerPos();
    // RefreshUsableItems leaves out the item timers during the countdown, so they are drawn here
    // when it ends. The first pass needs it as well, because Init calls that method before the
    // countdown is known.
    if (wasCounting || !initialized)
        RefreshUsableItems();
}

void CoLoaWarBattleUI::UpdatePlayerPos()
{
    currentPlayerPos = PlayerData().Position();
    // The hint waits for the second after the start, when the countdown is gone, and needs a
    // negative position.
    const bool invite = StartTime(0) < ServerNow() && currentPlayerPos < 0;
    objHintMoveStartDef.SetActive(playerIsDef && invite);
    objHintMoveStartAtk.SetActive(!playerIsDef && invite);
}

void CoLoaWarBattleUI::RefreshPlayerInfo()
{
    const TDCModel& player = PlayerData();
    battlePoints.SetText(Format("{0}/{1}", Figure(player.CongHuan()), Figure(player.PeakCongHuan())));
    battleStrength.SetText(Format("{0}/{1}", Figure(player.Strong()), Figure(player.MaxStrong())));
    // Also called outside OnUIRefresh, after an item is used, so it records the version itself.
    playerVersion.Changed(player.Version());
}

void CoLoaWarBattleUI::RefreshTopGuilds()
{
    const auto& tops = _battleData->Top2Guilds();
    // Rows count from 0: with one guild, 1 > 0 shows the first row and 1 > 1 hides the second by
    // switching off the icon's parent.
    const auto show = [&tops](int row, const Image& icon, const Label& points) {
        const bool present = tops.Count() > row;
        icon.Parent().SetActive(present);
        if (!present)
            return;
        icon.SetSprite(VelmorAssets::GetGuildIcon(tops[row]->WarlordId()));
        points.SetText(Figure(tops[row]->Power()));
    };
    show(0, firstGuildIcon, firstGuildPoints);
    show(1, secondGuildIcon, secondGuildPoints);
}

void CoLoaWarBattleUI::RefreshCastleHp()
{
    // A health figure below zero is shown as 0, and the bar is clamped to match: 1500 of 2000
    // fills 0.75, -20 fills 0.
    defHP.SetText(Figure(std::max(hpOfCastle, 0)));
    // Until the session names its full health the bar stays full rather than dividing by nothing.
    const int maxHp = _battleData->MaxHp();
    defHPBar.SetValueSilently(
        maxHp > 0 ? std::clamp(static_cast<float>(hpOfCastle) / static_cast<float>(maxHp), 0.f, 1.f) : 1.f);
}

void CoLoaWarBattleUI::RefreshLogLine()
{
    const auto& logs = _battleData->Logs();
    logsVersion.Changed(logs.Version());
    logGroup.SetActive(logs.Count() > 0);
    const LMCLog* newest = nullptr;
    // The newest entry is the one with the highest id; the map's order is not relied on.
    for (const auto& [id, log] : logs)
        if (!newest || log->Id() > newest->Id())
            newest = log.Get();
    if (!newest)
        return;
    battleLog->Show(*newest, TeamId(), *this);
}

void CoLoaWarBattleUI::RefreshLatestChat()
{
    const ChatService& chat = PlayerSession::Current().Chat();
    const Ref<ChatRecord>& record = chat.LatestChat();
    latestChat->Show(record ? UIHelper::ChatLineContent(*record, false, record->UserId() == myPlayerName)
                            : std::string());
    chatVersion.Changed(chat.ChatVersion());
}

void CoLoaWarBattleUI::RefreshResources()
{
    const ClientModel& client = GameFlow::Instance().Client();
    nextRefreshDataTime = Time::Now() + VelmorSettings::RefreshDataRate();
    versionGame.Changed(client.GameModel().Version());
    cash.SetText(Figure(client.GameModel().Cash()));
    gold.SetText(Figure(client.RealGold()));
    food.SetText(Figure(client.RealFood()));
    turn.SetText(Format("{0}", client.RealTurns()));
}

// The windows over the map.

void CoLoaWarBattleUI::ShowHelp()
{
    OpenDialog<CoLoaWarHelpUI>("UI/CoLoaWarBattleHelpUI");
}

void CoLoaWarBattleUI::ShowShop()
{
    OpenWarShop(*this, *this, Owned(&CoLoaWarBattleUI::RefreshUsableItems), "UI/CoLoaWarShopUI");
}

void CoLoaWarBattleUI::ShowChat()
{
    // The qualifier is needed: a plain ShowChat() would call this method again without end.
    velmor::ShowChat();
}

void CoLoaWarBattleUI::ShowRank()
{
    const int battleId = _battleId;
    GameFlow::Instance().NET_COLOA_PullTop(
        battleId, CoLoaWarRankUI::TopGuilds, 0, Owned([battleId](const CLPullTopResponse& reply) {
            // The reply is copied into the opener, which belongs to GameUI and not to this screen,
            // so the window does not lean on a reference that ends with this callback.
            if (reply.Success())
                OpenDialog<CoLoaWarRankUI>("UI/CoLoaWarRankUI",
                                           GameUI::Instance().Owned([battleId, reply](CoLoaWarRankUI& rank) {
                                               rank.Show(battleId, reply.TopData, reply.Version);
                                           }));
        }));
}

void CoLoaWarBattleUI::ShowLog()
{
    OpenWarLogs(*this, _battleId, *this, *this, _battleData->Logs(), true);
}

void CoLoaWarBattleUI::SetupForces()
{
    if (PlayerData().Position() != POS_REVIVE)
        return GameUI::Instance().ShowMessage(getClientText(Text::WarForce), getClientText(Text::WarSetupInCamp));
    OpenWarCampSetup(
        PlayerData().WarForce(), PlayerData().WarHeroes(),
        Owned([](const ArmyForceParams& edited, const Callback<>& close) {
            // The model keeps the force the server holds until the server takes the new one.
            const auto sent =
                DataHelper::WithEditedTroops(GameFlow::Instance().Client().BattleData().CoLoaData().WarForce(), edited);
            GameFlow::Instance().NET_COLOA_SetupCombatForces(*sent, GameUI::Instance().Owned([close](bool ok) {
                // A refused force leaves the setup window open.
                if (ok)
                    close();
            }));
        }));
}

// What the shared war windows ask of the siege.

int CoLoaWarBattleUI::PopBattleNotifyMsg(std::string& msg)
{
    return PlayerSession::Current().Wars().PopCoLoaWarNotifyMessage(msg);
}

void CoLoaWarBattleUI::PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    GameFlow::Instance().NET_COLOA_PullScript(scriptId, roomId, std::move(onResponse));
}

// In a siege a team is a guild, so the war windows get the guild id here; the log wording compares
// such an id with the attacking guild.
int CoLoaWarBattleUI::TeamId() const
{
    return GameFlow::Instance().Client().CommunicationData().GuildId();
}

// This map and the ones below are handed out by reference, so the shared windows read the player's
// data rather than a copy.
const SyncMapPrimitive<int>& CoLoaWarBattleUI::ResBoughtItems() const
{
    return PlayerData().ResBoughtItems();
}

const SyncMapPrimitive<int>& CoLoaWarBattleUI::CashBoughtItems() const
{
    return PlayerData().CashBoughtItems();
}

const SyncMapPrimitive<int>& CoLoaWarBattleUI::DelayItems() const
{
    return PlayerData().DelayItems();
}

const SyncMapPrimitive<int>& CoLoaWarBattleUI::Items() const
{
    return PlayerData().Items();
}

int CoLoaWarBattleUI::CongHuan() const
{
    return PlayerData().CongHuan();
}

void CoLoaWarBattleUI::BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse)
{
    GameFlow::Instance().NET_COLOA_BuyItem(shopId, quantity, cash, std::move(onResponse), true);
}

Sprite CoLoaWarBattleUI::LogIcon(int myGuildId, const LMCLog& logData) const
{
    return UIHelper::CLLogIcon(myGuildId, logData);
}

std::string CoLoaWarBattleUI::LogText(int myGuildId, const LMCLog& logData) const
{
    return UIHelper::CLLogText(myGuildId, logData);
}

} // namespace velmor
