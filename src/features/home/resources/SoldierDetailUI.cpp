/*
 * Shows the peasants as this tab's stock and adds the army to them: a row for each soldier type,
 * the grand total, the morale and two notices. Refresh reads the peasant count once and passes it
 * to both Show and RefreshArmy, so that gauge and total agree. The recruit and train buttons go
 * through OpenBarracks, which opens the capital's barracks and then picks a tab there.
 */
#include "features/home/resources/SoldierDetailUI.h"

#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "features/home/army/BarrackUI.h"
#include "features/home/buildings/OpenBuilding.h"
#include "features/shop/OpenShop.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/castles/Capacities.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/StockText.h"

#include <algorithm>

namespace velmor {

namespace {

// The order of the rows. The equipment tab has its own, with cavalry before elephants.
constexpr std::array ArmyOrder{SoldierType::Infantry, SoldierType::Archer, SoldierType::Elephant, SoldierType::Cavalry,
                               SoldierType::Navy};

} // namespace

VELMOR_CONTROLLER(SoldierArmyDetailCell);
VELMOR_CONTROLLER(SoldierDetailUI);

void SoldierArmyDetailCell::ShowArmy(SoldierType type, std::int64_t amount, int level) const
{
    soldierIcon.SetSprite(UIHelper::GetSoldierIcon(type));
    soldierName.SetText(Format("{0} ({1}):", SoldierInfo::Get(type).Name, level));
    soldierAmount.SetText(StringHelper::FormatNumber(amount));
}

void SoldierDetailUI::Refresh(const ClientModel& client)
{
    const std::int64_t peasants = client.RealPeasants();
    // Without a safe amount the base tab hides that part, and the gauge sets neither overLimit nor
    // exposed.
    Show({.Amount = peasants, .Limit = DataHelper::TrainingGroupPeasants(client), .Safe = {}}, PeasantOutputs(client));
    RefreshArmy(client, peasants);

    const int morale = client.GameModel().NhietHuyet();
    moraleGauge->Show(morale);
    notiNhietHuyet.SetActive(warns && morale <= LowMorale);
    notiRecruitSoldier.SetActive(warns && client.IsNotifyRecruitSoldiers());

    const bool hasCapital = static_cast<bool>(client.CapitalCastle());
    // Both buttons open a building in the capital, so they are disabled while there is none.
    buttonRecruit.SetInteractable(hasCapital);
    buttonTrain.SetInteractable(hasCapital);
}

void SoldierDetailUI::RefreshArmy(const ClientModel& client, std::int64_t peasants)
{
    // A count the server sent below zero is none; the total adds up what the rows show, as the home's bar does.
    armyDetailCells.Resize(ArmyOrder.size());
    for (int row = 0; const SoldierType type : ArmyOrder) {
        const std::int64_t amount = std::max<std::int64_t>(client.GameModel().SoldiersPack()[type], 0);
        armyDetailCells[row++].ShowArmy(type, amount, client.BattleData().SoldierLevel()[type]);
    }
    // For example, -5 peasants beside an army of 300 give 300, not 295.
    totalSoldiers.SetText(UIHelper::StockText(std::max<std::int64_t>(peasants, 0) + client.GameModel().ArmyInStock()));
}

// Reached from the base tab's shop button: its pointer to the virtual BuyShop calls the override,
// which leads here.
void SoldierDetailUI::AddPeasant()
{
    OpenShop(ShopTab::Special);
}

void SoldierDetailUI::MoBinh()
{
    OpenBarracks(&BarrackUI::ShowTabChieuMo);
}

void SoldierDetailUI::LuyenBinh()
{
    OpenBarracks(&BarrackUI::ShowTabLuyenBinh);
}

// The tab is chosen by a pointer to a BarrackUI method, which is called only once the dialog
// exists, on the BarrackUI found at its node.
void SoldierDetailUI::OpenBarracks(void (BarrackUI::*showTab)() const)
{
    OpenBuilding(PlayerSession::Current().Client().CapitalCastle(), BuildingType::Barracks,
                 Owned([showTab](BuildingUI& dialog) { (dialog.GetNode().Get<BarrackUI>().*showTab)(); }));
}

} // namespace velmor
