/*
 * Runs the castle list and the detail of the chosen castle: the town of an owned one, or the camps
 * of one being conquered. Show and RefreshList go through FocusCastle, which lists anew and hands
 * one row to SelectCastle; a tap goes to SelectCastle directly. `selected` is shared by the rows,
 * the sounds and the attack handler. OnUIRemoved empties it, and OnUIRefresh then does nothing
 * until a castle is selected again.
 */
#include "features/home/castles/CastleUI.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "features/battle/attack/OpenCampaignAttack.h"
#include "features/home/castles/CastleBuildingsDetail.h"
#include "features/home/castles/CastleSelectCell.h"
#include "features/home/conquest/CastleInprogressDetail.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "ui_common/dialogs/DialogAnim.h"

#include <algorithm>

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(CastleUI);

CastleUI::CastleUI() : dialogAnim(this), selectedCastleDetail(this, "selectedCastleDetail") {}

void CastleUI::OnCreate()
{
    // The tap handler holds its own copy of the unit, so it still names the right castle after
    // `listCastles` is rebuilt.
    table.Bind<CastleSelectCell>(*this, listCastles, [this](CastleSelectCell& cell, const CastleUnit& unit) {
        cell.ShowCastle(unit, selected && selected->Id == unit.Id, Owned([this, unit] { SelectCastle(unit); }));
    });
}

CastleInprogressDetail& CastleUI::Conquest()
{
    return inprogressCastleDetail.Show([this](CastleInprogressDetail& conquest) {
        // `selected` is read when the camp is tapped, so one handler serves whichever castle is
        // chosen by then.
        conquest.OnAttackTroop = Owned([this](int troopIdx) {
            if (selected)
                AttackNPCForce(selected->Id, troopIdx);
        });
    });
}

void CastleUI::Show(int castleId, Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    FocusCastle(castleId);
    if (Client().IsTutorialFinished())
        selectedCastleDetail->RestoreClickOrder();
}

void CastleUI::Close()
{
    dialogAnim->Close();
}

void CastleUI::RefreshList()
{
    FocusCastle(selected ? selected->Id : 0);
}

void CastleUI::AttackNPCForce(int castleId, int troopIdx)
{
    OpenCampaignAttack(castleId, troopIdx, Owned([this, castleId] {
                           // A castle now held changes its place and its panel, so the list is
                           // built anew. Otherwise just the camps are redrawn, and only if this
                           // castle is still the one on show.
                           const UserCastles& castles = Client().UserCastles();
                           if (castles.OccupiedCastles().Contains(castleId))
                               RefreshList();
                           else if (selected && selected->Id == castleId && inprogressCastleDetail.IsShown())
                               Conquest().Refresh(castles.InProgressCastles().Get(castleId));
                       }));
}

void CastleUI::OnUIRefresh()
{
    // `selected` is tested first, so a closed screen does not use up the version change.
    if (!selected || !versionCastles.Changed(Client().UserCastles().Version()))
        return;
    // Only a change of the rows may scroll the list.
    if (ListCastles(Client()) != listCastles)
        RefreshList();
    else if (!listCastles.empty())
        SelectCastle(*selected);
}

void CastleUI::OnUIRemoved()
{
    selected.reset();
    listCastles.clear();
    table.ReloadData();
    selectedCastleDetail->Clean();
    selectedCastleDetail->SetActive(false);
    // Conquest() would show the panel just to empty it, so only a part already made is cleaned.
    if (const Weak<CastleInprogressDetail> conquest = inprogressCastleDetail.MadePart())
        conquest->Clean();
    inprogressCastleDetail.Hide();
}

void CastleUI::FocusCastle(int castleId)
{
    // The answer is dropped: the call notes the version being listed now, so that the next
    // OnUIRefresh does not list it again.
    versionCastles.Changed(Client().UserCastles().Version());
    listCastles = ListCastles(Client());
    table.ReloadData();
    if (listCastles.empty())
        return;

    const auto found = std::ranges::find(listCastles, castleId, &CastleUnit::Id);
    const int row = found == listCastles.end() ? 0 : static_cast<int>(found - listCastles.begin());
    SelectCastle(listCastles[row]);
    StartRoutine(ScrollToCellIndex(row));
}

// Takes a copy, because callers pass `*selected` or an element of `listCastles`. A unit equal to
// `selected` is redrawn without sound, but {5, false} becoming {5, true} differs, so a castle just
// won is heard. The rows are refreshed last, since they read `selected`.
void CastleUI::SelectCastle(CastleUnit unit)
{
    ShowCastleDetail(unit);
    if (unit != selected)
        PlaySound(unit);
    selected = unit;
    table.RefreshVisibleRows();
}

void CastleUI::ShowCastleDetail(const CastleUnit& unit)
{
    selectedCastleDetail->Switch(unit.Occupied);
    if (unit.Occupied) {
        inprogressCastleDetail.Hide();
        selectedCastleDetail->ShowCastleBuildings(Client().GetCastle(unit.Id), IsCapital(unit.Id, Client()));
        return;
    }
    CastleInprogressDetail& conquest = Conquest();
    conquest.Switch(true);
    conquest.ShowCastle(unit.Id, Client().UserCastles().InProgressCastles().Get(unit.Id));
}

/// Called while `selected` is still the castle that the player leaves.
void CastleUI::PlaySound(const CastleUnit& unit) const
{
    // With nothing selected yet `changesMusic` is false, so opening on an owned castle plays only
    // its effect.
    SoundScheduler& sound = GameFlow::Instance().Sound();
    const bool changesMusic = selected && selected->Occupied != unit.Occupied;
    if (!unit.Occupied) {
        if (changesMusic)
            sound.FadeOutSound();
        sound.PlaySoundCampaign();
        return;
    }

    Services& services = Services::Current();
    const int pick = services.Random().Range(0, static_cast<int>(sounds.size()));
    if (const auto clip = services.Resources().LoadAudio(sounds.at(pick)))
        sound.PlayCastleSfx(*clip);
    if (changesMusic)
        sound.PlaySoundCastle();
}

Routine CastleUI::ScrollToCellIndex(int row)
{
    co_await EndOfFrame();
    table.ScrollToRow(row);
}

} // namespace velmor
