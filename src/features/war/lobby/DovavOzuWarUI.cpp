/*
 * Keeps the lobby's match rows, its action button and the force mark in step with the session's
 * match list, the player's registered room and the server clock. Refresh finds the player's match
 * and leaves its index in joinedRoomIdx, which ShowRegister later reads to choose between entering
 * the war and registering. OnUIRefresh runs Refresh again when the list's version moves or, while
 * needUpdate is set, once the match's start is reached. Registering passes a force check first,
 * and the picker and force set-up hold this screen weakly.
 */
#include "features/war/lobby/DovavOzuWarUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/war/OpenWar.h"
#include "features/war/OpenWarForces.h"
#include "features/war/lobby/DovavOzuMatchText.h"
#include "features/war/lobby/TDCRegisterRoomUI.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TextStyle.h"

#include <cmath>

namespace velmor {
namespace {

/// How long after its start a match may be entered.
constexpr std::int64_t MatchOpenSeconds = 1800;

using TextData::getClientText;

const TDCModel& DovavOzu()
{
    return GameFlow::Instance().Client().BattleData().TDCData();
}

} // namespace

VELMOR_CONTROLLER(DovavOzuTimeRow);
VELMOR_CONTROLLER(DovavOzuWarUI);

void DovavOzuTimeRow::Show(int matchId, int num, std::int64_t startAt, int myMatchId)
{
    numMembers.SetText(UIHelper::MatchMembersText(num));
    time.SetText(UIHelper::MatchClock(startAt));
    // The own match is tested first, so it keeps its colour even when full. Another match with 119
    // members still shows as open, and with 120 as full.
    const NamedColor color = matchId == myMatchId               ? TextColor::MatchOwn
                             : num >= UIHelper::MaxMatchMembers ? TextColor::MatchFull
                                                                : TextColor::MatchOpen;
    numMembers.SetColor(color);
    time.SetColor(color);
}

void DovavOzuWarUI::Show()
{
    Refresh();
}

void DovavOzuWarUI::Refresh()
{
    // Taken together with the list it describes, so OnUIRefresh redraws only after a later change.
    matchVersion = UIHelper::DayMatchesVersion();
    const std::vector<TDCMatchData>& matches = UIHelper::DayMatches();
    const int myMatchId = DovavOzu().RoomId();
    joinedRoomIdx = -1;
    for (int row = 0; row < warMatches.Count(); ++row) {
        // Row 0 shows matches[1]. A list of four matches therefore fills three rows, and the rows
        // beyond them are switched off.
        const size_t match = static_cast<size_t>(row) + 1;
        warMatches[row].GetNode().SetActive(match < matches.size());
        if (match >= matches.size())
            continue;
        const TDCMatchData& shown = matches[match];
        warMatches[row].Show(shown.MatchId, shown.JoinedMembers, shown.StartAt, myMatchId);
        // The index counts in the whole list, not in rows, so it can be used on matches directly
        // and is at least 1 once set.
        if (shown.MatchId == myMatchId)
            joinedRoomIdx = static_cast<int>(match);
    }
    if (joinedRoomIdx < 0) {
        // Nothing of the player's to watch: the next frame must not look for his match.
        actionName.SetText(getClientText(Text::DovavOzuTitle));
        needUpdate = false;
        btnRegister.SetInteractable(true);
    } else {
        const TDCMatchData& mine = matches[static_cast<size_t>(joinedRoomIdx)];
        const std::int64_t now = GameFlow::Instance().Client().ServerNow();
        // With a start at 10000, the player waits up to 9999, may enter from 10000 to 11799, and
        // finds the match ended from 11800 on.
        if (now < mine.StartAt) {
            actionName.SetText(getClientText(Text::DovavOzuWaiting));
            btnRegister.SetInteractable(false);
            needUpdate = true;
        } else if (now < mine.StartAt + MatchOpenSeconds) {
            actionName.SetText(getClientText(Text::DovavOzuEnter));
            btnRegister.SetInteractable(true);
        } else {
            actionName.SetText(getClientText(Text::DovavOzuEnded));
            btnRegister.SetInteractable(false);
        }
    }
    RefreshForces();
}

void DovavOzuWarUI::RefreshForces()
{
    objNotifyForces.SetActive(
        DataHelper::CheckNotofyForcesWithFullSoldier(DovavOzu().WarForce(), GameFlow::Instance().Client()) != 0);
}

void DovavOzuWarUI::OnUIRefresh()
{
    if (UIHelper::DayMatchesVersion() != matchVersion)
        Refresh();
    if (!needUpdate)
        return;
    // Frames within one second floor to the same number, 12.3 and 12.9 both to 12, so the start is
    // tested at most once a second.
    const auto second = static_cast<std::int64_t>(std::floor(Time::Now()));
    if (second == preSec)
        return;
    preSec = second;
    const std::vector<TDCMatchData>& matches = UIHelper::DayMatches();
    // The index was stored by an earlier Refresh, so it is checked against the present list before
    // it is used below.
    if (joinedRoomIdx < 0 || joinedRoomIdx >= static_cast<int>(matches.size())) {
        needUpdate = false;
        return;
    }
    if (GameFlow::Instance().Client().ServerNow() >= matches[static_cast<size_t>(joinedRoomIdx)].StartAt) {
        // Cleared before Refresh, which sets it again if the match turns out to be still waiting.
        needUpdate = false;
        Refresh();
    }
}

void DovavOzuWarUI::ShowRegister()
{
    const ClientModel& client = GameFlow::Instance().Client();
    // No time is tested here: it is the button's state, set by Refresh, that holds back an early
    // press.
    if (joinedRoomIdx >= 0)
        return EnterWar(WarKind::DovavOzu, WarEntry::Stacked);
    if (client.GameModel().Level() < 1)
        return GameUI::Instance().ShowMessage(getClientText(Text::DovavOzuTitle),
                                              getClientText(Text::DovavOzuLevelTooLow));
    // Zero goes straight to the picker, a negative result offers nothing but the force set-up, and
    // a positive one lets the player continue with the force as it is.
    const int left = DataHelper::CheckNotifyForces(DovavOzu().WarForce(), client);
    if (left == 0)
        return OpenPicker();
    if (left < 0) {
        GameUI::Instance().ShowMessageAction(getClientText(Text::DovavOzuTitle), getClientText(Text::DovavOzuNoForce),
                                             Owned([](MessageActionUI& dialog) {
                                                 dialog.SetMessageAlignment(TextAlignment::Left);
                                                 dialog.SetNameActions({getClientText(Text::WarForce)});
                                                 dialog.SetNameCancel(getClientText(Text::Cancel));
                                             }),
                                             Owned([this](MessageActionUI& dialog, int) {
                                                 dialog.Cancel();
                                                 SetupWarForce();
                                             }));
        return;
    }
    GameUI::Instance().ShowMessageAction2(
        getClientText(Text::DovavOzuTitle), getClientText(Text::DovavOzuForceIncomplete),
        Owned([](MessageActionUI& dialog) {
            dialog.SetMessageAlignment(TextAlignment::Left);
            dialog.SetNameActions({getClientText(Text::Continue), getClientText(Text::WarForce)});
        }),
        Owned([this](MessageActionUI& dialog, int action) {
            dialog.Cancel();
            // The action is the index into the names given above, so 0 is Continue; reordering the
            // names means changing this test.
            if (action == 0)
                OpenPicker();
            else
                SetupWarForce();
        }));
}

void DovavOzuWarUI::OpenPicker()
{
    // The callbacks below are owned by the picker and the game UI, not by this screen, so they may
    // run after it is gone and must test self first.
    const Weak<DovavOzuWarUI> self = this;
    OpenDialog<TDCRegisterRoomUI>("UI/TDCRegisterRoomUI", GameUI::Instance().Owned([self](TDCRegisterRoomUI& picker) {
        picker.Show(picker.Owned([self, &picker](int matchId) {
            GameFlow::Instance().NET_TDCRegister(matchId, picker.Owned([self, &picker](bool success) {
                // A refused registration leaves the picker open, so another match can be chosen.
                if (!success)
                    return;
                // The lobby is redrawn at once to find the newly joined match, without waiting for
                // the list's version to move.
                if (self)
                    self->Refresh();
                picker.Close();
            }));
        }));
    }));
}

void DovavOzuWarUI::SetupWarForce()
{
    const Weak<DovavOzuWarUI> self = this;
    OpenWarForceSetup(
        {.Force = DovavOzu().WarForce(),
         .OnConfirm = GameUI::Instance().Owned([self](const ArmyForceParams& forces, const Callback<>& close) {
             GameFlow::Instance().NET_SetupGuildWarForce(forces, GameUI::Instance().Owned([self, close](bool taken) {
                 // A refused set-up returns before close, so the edited force stays on screen.
                 if (!taken)
                     return;
                 // The match rows do not depend on the force, so only the mark is redrawn.
                 if (self)
                     self->RefreshForces();
                 close();
             }),
                                                         Command::TdcSetupForce);
         })});
}

} // namespace velmor
