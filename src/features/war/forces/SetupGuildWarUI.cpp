/*
 * Edits a war force on a formation map and hands each confirmed version to the caller. ShowSetup
 * clones the force, adds empty troops for the bases it lacks and mounts the map on that clone,
 * whose changes come back through RefreshOverviewInfo. Confirm passes on a further, trimmed clone,
 * so editing can continue on the untrimmed one. MapSizeUpdated adds bases when the server grants
 * more, and OnUIRemoved lets go of the map and the clone.
 */
#include "features/war/forces/SetupGuildWarUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "features/battle/forces/OpenFormationMap.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/battle/Forces.h"
#include "state/rules/war/WarFormulas.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int WarMap = 12;

/// The bases that the server grants, at most those a map has.
int TroopSize()
{
    // A grant below 0 counts as 0, and one above the maximum as the maximum.
    return std::clamp(GameFlow::Instance().Client().BattleData().TroopSize(), 0, ArmyForceParams::MAX_TROOPS_SIZE);
}

std::string Counter(std::string_view have, std::string_view of, bool shortOf)
{
    // Three heroes on five bases read "3/5" in red; five on five keep the label's own colour.
    const std::string text = Format("{0}/{1}", have, of);
    return shortOf ? UIHelper::Colored(text, TextColor::Red) : text;
}

/// The bases added, empty.
std::vector<int> AddEmptyBases(ArmyForceParams& force, int bases)
{
    // With bases 0 and 2 present and four wanted, 1 and 3 are added and returned. Troops already
    // there are left alone, so a second run adds nothing.
    std::vector<int> added;
    for (int base = 0; base < bases; ++base) {
        if (!force.Contains(base)) {
            force.Dictionary().Set(base, MakeRef<PackTroopParams>(PackTroopParams::COUNT));
            added.push_back(base);
        }
    }
    return added;
}

} // namespace

VELMOR_CONTROLLER(SetupGuildWarUI);

void SetupGuildWarUI::ShowSetup(const ArmyForceParams& warForceData, Callback<const ArmyForceParams&> confirm)
{
    onConfirm = std::move(confirm);
    numBases = TroopSize();
    std::vector<std::int64_t> soldiers = DataHelper::WarSoldiers(GameFlow::Instance().Client());
    forcesData = warForceData.Clone<ArmyForceParams>();
    // The map locks a base that the force lacks, so a force the server holds empty could never be set up.
    openingBases = AddEmptyBases(*forcesData, numBases);
    // A repeated ShowSetup must take down the earlier map before the assignment below overwrites
    // the node that refers to it.
    UnmountFormationMap(*this, fightingMap);
    fightingMap = MountFormationMap(
        *this, mapTrans,
        {.MapId = WarMap,
         .Forces = forcesData,
         .Soldiers = std::move(soldiers),
         .NumBases = numBases,
         .IsEnemy = true,
         .OnChanged = Owned([this] { RefreshOverviewInfo(); }),
         .OnSizeChanged = Owned([this](Callback<Ref<ArmyForceParams>, int> callback) { MapSizeUpdated(callback); })});
    RefreshOverviewInfo();
}

void SetupGuildWarUI::Confirm()
{
    if (forcesData)
        onConfirm(*Confirmed());
}

Ref<ArmyForceParams> SetupGuildWarUI::Confirmed() const
{
    // A base added only so that it could be edited, and left empty, was never the force's.
    const auto confirmed = forcesData->Clone<ArmyForceParams>();
    // The test is true for a base that was not added at opening. If the caller's force had bases 0
    // and 1 and four were granted, it is true for 0 and 1 and false for 2 and 3.
    DataHelper::DropAddedEmptyTail(
        *confirmed, [this](int base) { return std::ranges::find(openingBases, base) == openingBases.end(); });
    return confirmed;
}

void SetupGuildWarUI::SetNPCMapName(std::string_view name) const
{
    SetFormationMapName(fightingMap, name);
}

void SetupGuildWarUI::RefreshOverviewInfo()
{
    if (!forcesData)
        return;
    const ClientModel& client = GameFlow::Instance().Client();
    const int placed = DataHelper::NumDeployHeroes(*forcesData);
    numHeroes.SetText(Counter(ToString(placed), ToString(numBases), placed < numBases));
    const int soldiers = DataHelper::NumDeploySoldiers(*forcesData);
    const int capacity = DataHelper::NumMaxDeploySoldiers(*forcesData, client);
    numSoldiers.SetText(
        Counter(StringHelper::FormatNumber(soldiers), StringHelper::FormatNumber(capacity), soldiers < capacity));
    // Summed in 64 bits and clamped afterwards: a total of 3,000,000,000 becomes 2,147,483,647
    // instead of overflowing an int. Troops without a hero, or whose hero the client does not
    // find, add nothing.
    std::int64_t heroesPower = 0;
    for (const auto& [base, troop] : *forcesData)
        if (troop->HeroId() >= 1)
            if (const Ref<HeroModel> hero = client.GetHero(troop->HeroId()))
                heroesPower += hero->Power();
    const int power = static_cast<int>(std::clamp<std::int64_t>(heroesPower, 0, std::numeric_limits<int>::max()));
    forcesPower.SetText(UIHelper::GuildFigure(DataHelper::LMC_PowerForces(client, power)));
}

void SetupGuildWarUI::MapSizeUpdated(const Callback<Ref<ArmyForceParams>, int>& callback)
{
    const int grown = TroopSize();
    // The map only grows while the dialog is open: going from 4 bases to 6 passes, while 4 to 3 is
    // ignored.
    if (!forcesData || numBases >= grown)
        return;
    numBases = grown;
    AddEmptyBases(*forcesData, numBases);
    // Called once the new bases exist, so the map gets a force with an entry for each base up to
    // the new count.
    callback(forcesData, numBases);
    RefreshOverviewInfo();
}

void SetupGuildWarUI::OnUIRemoved()
{
    onConfirm = {};
    UnmountFormationMap(*this, fightingMap);
    fightingMap = Node();
    // From here Confirm, RefreshOverviewInfo and MapSizeUpdated do nothing. Forces dereferences
    // this copy, so it may be called only between ShowSetup and this point.
    forcesData = nullptr;
    openingBases.clear();
}

} // namespace velmor
