/*
 * Opens the building dialogs and turns what the player confirms into server requests. The kind's
 * row decides whether a dialog exists for a building and which layout it uses. Each opener nests
 * its callbacks: fill runs with the new dialog and gives it its figures, send runs when the player
 * confirms, and the reply from CloseOnSuccess refreshes the page and closes the dialog.
 */
#include "features/home/buildings/BuildingDataSource.h"

#include "app/GameFlow.h"
#include "data/ids/ItemId.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingStaff.h"
#include "features/home/buildings/BuildingUI.h"
#include "features/home/buildings/dialogs/BuildingAssingHeroUI.h"
#include "features/home/buildings/dialogs/BuildingDeployWorkersUI.h"
#include "features/home/buildings/dialogs/BuildingExploreLandUI.h"
#include "features/home/buildings/dialogs/BuildingInfoDetailUI.h"
#include "features/home/buildings/dialogs/BuildingUpradeUI.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/castles/Production.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

/// The reply to a dialog's request. A refusal leaves the dialog as the player set it.
Callback<bool> CloseOnSuccess(DialogController& dialog, BuildingUI& buildingUI)
{
    // The page is held weakly because it may be gone when the server answers. The dialog still
    // closes then, and only the refresh is left out.
    return dialog.Owned([&dialog, page = Weak(buildingUI)](bool success) {
        if (!success)
            return;
        if (page)
            page->Refresh();
        dialog.Close();
    });
}

/// Tells the player the first thing that is short.
bool CheckResources(const UpgradeOffer& offer)
{
    const ClientModel& client = Client();
    // A cost of zero or less is passed over, and && stops at the first shortage, so the player
    // sees one message. With no gold cost and too little food, only the food is reported.
    return (offer.CostGold <= 0 || UIHelper::CheckRequireGold(offer.CostGold, client.RealGold())) &&
           (offer.CostFood <= 0 || UIHelper::CheckRequireFood(offer.CostFood, client.RealFood())) &&
           (offer.HoaCuong <= 0 ||
            UIHelper::CheckRequireItem(offer.HoaCuong, client.Inventory().GetItemCount(ItemId::HoaCuong)));
}

} // namespace

const BuildingDataSource& BuildingDataSource::Instance()
{
    // Made on the first call and kept until the program ends, so the callbacks below can hold this
    // without owning it.
    static const BuildingDataSource source;
    return source;
}

float BuildingDataSource::EffectIncVal(const CastleModel& castle, BuildingType type) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    return kind.Effect(castle, Client());
}

std::int64_t BuildingDataSource::EffectIncVal(const CastleModel& castle, BuildingType type, float workerEffect) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    // A kind without a worker rule, such as the barracks, yields 0 here.
    return kind.WorkerOutput ? kind.WorkerOutput(castle, Client(), workerEffect) : 0;
}

std::int64_t BuildingDataSource::BuildingWorkers(const CastleModel& castle, BuildingType type) const
{
    return DataHelper::BuildingWorkers(castle, type);
}

std::int64_t BuildingDataSource::MaxDeployWorkers(const CastleModel& castle, BuildingType type) const
{
    return BuildingWorkers(castle, type);
}

std::int64_t BuildingDataSource::BuildingLands(const CastleModel& castle, BuildingType type) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    // Land is a pointer to a CastleModel getter, so the farm's row reads LandFarm and the
    // workshop's LandWorkshop. Kinds without land give 0.
    return kind.Land ? (castle.*kind.Land)() : 0;
}

void BuildingDataSource::ShowInfoDetail(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    // Headquarters and academy have no breakdown, so asking for their details does nothing.
    if (!kind.Breakdown)
        return;
    // The castle is captured as a Ref, which keeps it alive until the dialog is filled.
    const auto fill = [castle, type](BuildingInfoDetailUI& dialog) { dialog.ShowInfo(*castle, type); };
    OpenDialog<BuildingInfoDetailUI>(kind.InfoDetailLayout(), buildingUI.Owned(fill));
}

void BuildingDataSource::ShowDeployWorkers(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    if (!kind.WorkerOutput)
        return;
    const auto fill = [this, castle, type, &buildingUI](BuildingDeployWorkersUI& dialog) {
        const auto send = [castleId = castle->Id(), type, reply = CloseOnSuccess(dialog, buildingUI)](int workers) {
            // The reply stays in send after a request, so the player can change the number and
            // confirm again after a refusal.
            GameFlow::Instance().NET_FillWorkers(castleId, type, workers, reply);
        };
        // Read while the dialog is being filled, not when the button was pressed, because the free
        // population depends on the server's time.
        const std::int64_t freePop = castle->RealFreePop(Client().ServerNow(), Client());
        dialog.Show(castle, *castle->GetBuilding(type), freePop, *this, dialog.Owned(send));
    };
    OpenDialog<BuildingDeployWorkersUI>(kind.DeployWorkersLayout(), buildingUI.Owned(fill));
}

void BuildingDataSource::ShowExploreLand(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    // Only farm, workshop, house and training group have land to explore.
    if (!kind.Land)
        return;
    const auto fill = [this, castle, type, &buildingUI](BuildingExploreLandUI& dialog) {
        const auto send = [castleId = castle->Id(), type, reply = CloseOnSuccess(dialog, buildingUI)](int land,
                                                                                                      int heroId) {
            GameFlow::Instance().NET_ManageLand(castleId, type, land, heroId, reply);
        };
        dialog.Show(SelectHeroes(), BuildingLands(*castle, type), castle->LandWaste(), dialog.Owned(send));
    };
    OpenDialog<BuildingExploreLandUI>(kind.ExploreLandLayout(), buildingUI.Owned(fill));
}

void BuildingDataSource::ShowUpgradeBuilding(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const
{
    const auto fill = [castle, type, &buildingUI](BuildingUpradeUI& dialog) {
        // Worked out once for the dialog, so the offer the player sees is the one that is checked
        // and sent.
        const UpgradeOffer offer = UpgradeOffer::For(*castle, type, Client());
        const auto send = [castleId = castle->Id(), offer, reply = CloseOnSuccess(dialog, buildingUI)](int cash) {
            // Paying cash skips the resource check; at 0 cash, gold, food and HoaCuong must all
            // suffice. The request names the level to reach, so an offer at level 4 asks for 5.
            if (cash > 0 || CheckResources(offer))
                GameFlow::Instance().NET_UpgradeBuilding(castleId, offer.Type, offer.Level + 1, cash, reply);
        };
        dialog.Show(*castle, offer, dialog.Owned(send));
    };
    OpenDialog<BuildingUpradeUI>(BuildingKind::Of(type).UpgradeLayout(), buildingUI.Owned(fill));
}

void BuildingDataSource::ShowAssignHero(Ref<CastleModel> castle, BuildingType type, BuildingUI& buildingUI) const
{
    const auto fill = [castle, type, &buildingUI](BuildingAssingHeroUI& dialog) {
        const auto send = [castleId = castle->Id(), reply = CloseOnSuccess(dialog, buildingUI)](int heroId,
                                                                                                int funcId) {
            // The building type is not sent. The dialog hands back the function along with the
            // hero, and that tells which post is filled.
            GameFlow::Instance().NET_AssignHeroFunc(castleId, funcId, heroId, reply);
        };
        dialog.ShowHero(SelectHeroes(), castle->GetBuilding(type), dialog.Owned(send));
    };
    OpenDialog<BuildingAssingHeroUI>(BuildingKind::Of(type).AssignHeroLayout(), buildingUI.Owned(fill));
}

} // namespace velmor
