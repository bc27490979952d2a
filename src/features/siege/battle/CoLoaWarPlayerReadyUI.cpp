/*
 * Fills a dialog with the players waiting for battle, two per table row, and offers either an
 * entry button or a paid rebirth depending on a deadline in server time. Show stores the list, the
 * callback and the deadline; OnUIRefresh then redraws the countdown when the whole second changes,
 * until RefreshTimer finds the deadline passed and swaps the controls. The buttons all answer
 * through the one stored callback.
 */
#include "features/siege/battle/CoLoaWarPlayerReadyUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/WarriorModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/CostRow.h"

#include <cmath>

namespace velmor {

namespace {

// FillRow passes two warriors and the row's pair array holds two, so a change here needs both of
// those changed as well.
constexpr int WarriorsPerRow = 2;

} // namespace

VELMOR_CONTROLLER(CoLoaWarPlayerReadyCell);
VELMOR_CONTROLLER(CoLoaWarPlayerReadyRow);
VELMOR_CONTROLLER(CoLoaWarPlayerReadyUI);

void CoLoaWarPlayerReadyCell::Show(int index, const WarriorModel& warrior) const
{
    number.SetText(Format("{0}", index + 1));
    leaderImage.SetSprite(UIHelper::GetHeroIcon(warrior.WarlordId()));
    leaderName.SetText(Format("{0}\n({1})", UIHelper::FixStringName(warrior.UserName()),
                              RichText::Escape(warrior.UserId())));
    power.SetText(StringHelper::FormatNumberDecimal(warrior.Power()));
}

void CoLoaWarPlayerReadyRow::Show(int row, const WarriorModel* left, const WarriorModel* right) const
{
    const WarriorModel* pair[] = {left, right};
    for (int side = 0; side < cells.Count(); ++side) {
        const CoLoaWarPlayerReadyCell& cell = cells[side];
        // Cells beyond the second get null and are hidden, so a layout with extra cells never
        // reads past the pair.
        const WarriorModel* warrior = side < WarriorsPerRow ? pair[side] : nullptr;
        cell.SetActive(warrior != nullptr);
        if (warrior)
            cell.Show(row * WarriorsPerRow + side, *warrior);
    }
}

void CoLoaWarPlayerReadyUI::OnCreate()
{
    // The row count rounds up: 5 warriors give (5 + 1) / 2 = 3 rows, and the last one hides its
    // right cell.
    m_tableView.SetSource(
        *this,
        {.rowCount = [this] { return static_cast<int>((warriors.size() + WarriorsPerRow - 1) / WarriorsPerRow); },
         .fillRow = [this](int row) { FillRow(row); }});
}

void CoLoaWarPlayerReadyUI::Show(std::int64_t timer, std::int64_t costGold, int cashAmount,
                                 std::vector<Ref<WarriorModel>> listWarriors, bool showGoButton,
                                 Callback<bool> onConfirm)
{
    warriors = std::move(listWarriors);
    _onConfirm = std::move(onConfirm);
    stopAt = timer;
    showGo = showGoButton;
    const std::int64_t now = GameFlow::Instance().Client().ServerNow();
    // A deadline equal to now still counts as waiting, which matches the remaining >= 0 test in
    // RefreshTimer.
    const bool waiting = timer >= now;
    objBtnGo.SetActive(!waiting && showGo);
    // A player on the map sees the list only.
    objReborn.SetActive(waiting && showGo);
    timerReborn.SetActive(false);
    // Stops a countdown left from an earlier Show; RefreshTimer raises the flag again while the
    // new deadline is ahead.
    isRunning = false;
    if (waiting && showGo) {
        costResource->Show(ResourceType::Gold, costGold);
        timerRebornCost.SetText(Format("{0}", cashAmount));
        RefreshTimer();
    }
    numOfPlayers.SetText(Format(TextData::getClientText(Text::SiegeWaitingPlayers), warriors.size()));
    objEmpty.SetActive(warriors.empty());
    m_tableView.ReloadData();
}

void CoLoaWarPlayerReadyUI::OnUIRefresh()
{
    if (isRunning && static_cast<std::int64_t>(std::floor(Time::Now())) != preSec)
        RefreshTimer();
}

void CoLoaWarPlayerReadyUI::RefreshTimer()
{
    preSec = static_cast<std::int64_t>(std::floor(Time::Now()));
    const std::int64_t remaining = stopAt - GameFlow::Instance().Client().ServerNow();
    if (remaining >= 0) {
        timerReborn.SetText(Format(TextData::getClientText(Text::SiegeRebornIn), UIHelper::RunningTimer3(remaining)));
        timerReborn.SetActive(true);
    } else if (isRunning) {
        // Runs once per countdown, because isRunning drops below. The flag is only ever raised
        // when showGo was true, so Go does not appear for a viewer of the list alone.
        timerReborn.SetActive(false);
        objReborn.SetActive(false);
        objBtnGo.SetActive(true);
    }
    isRunning = remaining >= 0;
}

void CoLoaWarPlayerReadyUI::FillRow(int row)
{
    // An index past the end gives null, which is how an odd last row reports its empty side.
    const auto at = [this](size_t index) { return index < warriors.size() ? warriors[index].Get() : nullptr; };
    const auto first = static_cast<size_t>(row) * WarriorsPerRow;
    m_tableView.Dequeue<CoLoaWarPlayerReadyRow>().Show(row, at(first), at(first + 1));
}

void CoLoaWarPlayerReadyUI::Go()
{
    _onConfirm(false);
}

void CoLoaWarPlayerReadyUI::RebornGold()
{
    _onConfirm(false);
}

void CoLoaWarPlayerReadyUI::RebornCash()
{
    _onConfirm(true);
}

} // namespace velmor
