/*
 * Runs the recruiting dialog for one soldier type at a time. Show stores the castle and ShowTab
 * the type; the limits and costs follow from those two, the leader and the chosen amount.
 * MakeOffer sets how far the amount can go, TurnCost and RefreshOutcome price it, and Confirm
 * sends it to the server. A successful reply or a paid skip goes back through ShowTab, which also
 * clears the leader.
 */
#include "features/home/army/BarrackRecruitSoldierUI.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {

namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

SoldierType TypeOf(const Toggle& tab)
{
    return SoldierType{tab.Property<int>("soldierType")};
}

/// One soldier stands for several men, as an elephant does for its crew.
std::int64_t SoldiersFrom(std::int64_t men, const SoldierInfo& soldier)
{
    // Rounds down, since men who do not fill a whole unit make no soldier: 10 men at 4 to a unit
    // give 2.
    return FloorToInt(Ratio(static_cast<double>(men), soldier.Unit));
}

/// Red when the recruiting takes the last of it.
std::string LeftText(std::int64_t left)
{
    return left > 0 ? StringHelper::FormatNumber(left) : UIHelper::Colored("0", TextColor::ShortRgb);
}

} // namespace

VELMOR_CONTROLLER(BarrackRecruitSoldierUI);

BarrackRecruitSoldierUI::BarrackRecruitSoldierUI() : foodCost(this, "foodCost")
{
    for (const Toggle& tab : toggles) {
        // A toggle also reports going off, so only the one going on switches the type.
        tab.OnChanged().Add(Owned([this, type = TypeOf(tab)](bool on) {
            if (on)
                ShowTab(type);
        }));
    }
    recruiting->OnRecruit.Add(Owned(&BarrackRecruitSoldierUI::Confirm));
    recruiting->OnSkipped.Add(Owned(&BarrackRecruitSoldierUI::RefreshCurrent));
}

void BarrackRecruitSoldierUI::Show(SoldierType type, Ref<CastleModel> castle)
{
    castleData = std::move(castle);
    for (const Toggle& tab : toggles) {
        tab.SetCaption(SoldierInfo::Get(TypeOf(tab)).Name);
        tab.SetInteractable(Client().BattleData().SoldierLevel()[TypeOf(tab)] > 0);
        tab.SetOnSilently(TypeOf(tab) == type);
    }
    // The toggles were set silently, so the tab is shown by hand, once. The castle must be stored
    // by now, because AdjustRange dereferences it.
    ShowTab(type);
}

void BarrackRecruitSoldierUI::OnUIRefresh()
{
    if (!castleData)
        return;
    recruiting->RefreshTimer();
    // The countdown is looked at on each refresh, but the figures are rebuilt only when the game
    // model's version has moved.
    if (versionGame.Changed(Client().GameModel().Version()))
        Refresh();
}

void BarrackRecruitSoldierUI::ShowTab(SoldierType type)
{
    // Has to come first, because Soldier() looks up the row by this field.
    soldierType = type;
    const SoldierInfo& soldier = Soldier();
    SetTitle(Format("{0} {1}", TextData::getClientText(Text::Recruit), Unicode::ToUpper(soldier.Name)));
    soldierIcon.SetSprite(UIHelper::GetSoldierIcon(type));
    soldierName.SetText(soldier.Name);
    materialIcon.SetSprite(UIHelper::GetResourceIcon(soldier.MaterialType));
    materialName.SetText(Format(Property<std::string>("leftFormat"), ResourceTypeInfo::Get(soldier.MaterialType).Name));
    recruiting->Show(type);
    ResetLeader();
}

void BarrackRecruitSoldierUI::Confirm()
{
    // Only turns and food are checked here. Materials and peasants already limit the slider
    // through Usable, while the player may drag past what turns and food cover.
    if (!CheckTurns() || !UIHelper::CheckRequireFood(FoodCost(Amount()), Client().RealFood()))
        return;
    const auto onResponse = [this](bool success) {
        if (success)
            RefreshCurrent();
    };
    GameFlow::Instance().NET_MoBinh(soldierType, Amount(), LeaderId(), Owned(onResponse));
}

// Usable is the least of three limits. With a range of 500, equipment for 300 and 1000 peasants at
// 4 to a soldier, it is 250. Suggested starts there and drops to what turns, then food, can pay
// for.
BarrackJobDialog::Offer BarrackRecruitSoldierUI::MakeOffer() const
{
    const ClientModel& client = Client();
    const std::int64_t range = AdjustRange();
    const std::int64_t usable =
        std::min({range, client.RealSoldierEquipments(soldierType), SoldiersFrom(client.RealPeasants(), Soldier())});

    std::int64_t affordable = usable;
    if (client.RealTurns() < DataHelper::TurnToRecruitSoldiers(affordable, range))
        affordable = DataHelper::NumRecruitSoldiersFromTurns(client.RealTurns(), range);
    // Tests the count the turns have left over, so food is priced for that smaller number and not
    // for Usable.
    if (client.RealFood() < FoodCost(affordable))
        affordable = DataHelper::NumRecruitSoldiersFromFood(client.RealFood(), Soldier(), client);
    return {.Range = range, .Usable = usable, .Suggested = affordable};
}

int BarrackRecruitSoldierUI::TurnCost() const
{
    return DataHelper::TurnToRecruitSoldiers(Amount(), AdjustRange());
}

void BarrackRecruitSoldierUI::RefreshOutcome() const
{
    const ClientModel& client = Client();
    const std::int64_t count = Amount();
    foodCost->Show(ResourceType::Food, FoodCost(count));
    materialLeft.SetText(LeftText(client.RealSoldierEquipments(soldierType) - count));
    // Peasants are counted in men and the amount in soldiers, hence the factor: 250 soldiers of 4
    // men take 1000.
    peasants.SetText(LeftText(client.RealPeasants() - count * Soldier().Unit));
    // A stock below zero counts as none, so -5 in stock and 20 recruits show 20, not 15.
    const std::int64_t stock = std::max<std::int64_t>(0, client.GameModel().SoldiersPack()[soldierType]);
    totalSoldiers.SetText(StringHelper::FormatNumber(stock + count));
}

const SoldierInfo& BarrackRecruitSoldierUI::Soldier() const
{
    return SoldierInfo::Get(soldierType);
}

std::int64_t BarrackRecruitSoldierUI::AdjustRange() const
{
    // Both parts are places for men. 100 from the castle and 20 from the leader make 120, which is
    // 30 soldiers at 4 men each. A new leader therefore moves the range, and the turn cost is
    // worked out against it.
    const std::int64_t places =
        DataHelper::MoBinhSoliders(*castleData, Client()) + DataHelper::MaxRecruitSoldiersOfHero(Leader(), *castleData);
    return SoldiersFrom(places, Soldier());
}

std::int64_t BarrackRecruitSoldierUI::FoodCost(std::int64_t count) const
{
    return DataHelper::FoodCostRecruitSoldiers(count, Soldier(), Client());
}

} // namespace velmor
