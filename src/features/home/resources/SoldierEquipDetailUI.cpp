/*
 * Lists the stock of each equipment material and, in one table, the castles that make it. Refresh
 * runs at each switch-on: it fills the stock cells and rebuilds a flat list of rows, in which a
 * header precedes its castles. The table then asks for count, height and content through the
 * callbacks set in the constructor, and FillRow and RowHeight tell the two kinds of row apart by
 * what the variant holds.
 */
#include "features/home/resources/SoldierEquipDetailUI.h"

#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "features/home/buildings/BuildingText.h"
#include "features/home/resources/CastleOutputCell.h"
#include "features/shop/OpenShop.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

namespace {

// The order of both the stock cells and the groups in the table. It is independent of the order of
// the army's rows in the soldier tab.
constexpr std::array MaterialOrder{SoldierType::Infantry, SoldierType::Archer, SoldierType::Cavalry,
                                   SoldierType::Elephant, SoldierType::Navy};

} // namespace

VELMOR_CONTROLLER(SoldierEquipCell);
VELMOR_CONTROLLER(SoldierEquipCastlesRow);
VELMOR_CONTROLLER(SoldierEquipDetailUI);

void SoldierEquipCell::Show(const ResourceTypeInfo& material, const Stock& stock) const
{
    icon.SetSprite(UIHelper::GetResourceIcon(material.id));
    equipName.SetText(material.Name);
    equipAmount->Show(stock);
    equipLimit.SetText(TextData::getClientText(Text::MaterialLimitAndSafe, StringHelper::FormatNumber(stock.Limit),
                                               StringHelper::FormatNumber(stock.Safe.value_or(0))));
}

void SoldierEquipCastlesRow::Show(const ResourceTypeInfo& material, std::int64_t perHour) const
{
    icon.SetSprite(UIHelper::GetResourceIcon(material.id));
    equipName.SetText(TextData::getClientText(Text::MaterialProduction, material.Name));
    equipIncTotal.SetText(PerHourText(perHour));
    // Also true for a material that no castle makes, since its header is listed all the same.
    GetNode().SetProperty("idle", perHour == 0);
}

SoldierEquipDetailUI::SoldierEquipDetailUI()
{
    // The callbacks read the rows at the time of the call, so Refresh can rebuild the list without
    // setting the source again.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(rows.size()); },
                            .fillRow = [this](int row) { FillRow(row); },
                            .rowHeight = [this](int row) { return RowHeight(row); }});
}

void SoldierEquipDetailUI::BuyEquipShop()
{
    OpenShop(ShopTab::Resources);
}

void SoldierEquipDetailUI::OnSwitch(bool active)
{
    if (active)
        Refresh(PlayerSession::Current().Client());
}

void SoldierEquipDetailUI::Refresh(const ClientModel& client)
{
    const std::int64_t capacity = DataHelper::WarehouseCapacity(client);
    const std::int64_t safe = DataHelper::WarehouseSafe(client);

    rows.clear();
    equipCells.Resize(MaterialOrder.size());
    for (int cell = 0; const SoldierType type : MaterialOrder) {
        // Goes from the soldier type to its equipment building, and from there to the id of the
        // material.
        const int materialId = UIHelper::FactoryResourceType(DataHelper::EquipBuildingByType(type));
        // The same warehouse capacity and safe amount serve all the types; EquipCount turns them
        // into a count for each.
        const Stock stock{.Amount = client.RealSoldierEquipments(type),
                          .Limit = DataHelper::EquipCount(type, capacity),
                          .Safe = DataHelper::EquipCount(type, safe)};
        equipCells[cell++].Show(ResourceTypeInfo::Get(materialId), stock);

        const CastleOutputs outputs = MaterialOutputs(type, client);
        // Two castles for the first type and none for the second give header, castle, castle,
        // header.
        rows.emplace_back(Header{materialId, TotalPerHour(outputs)});
        rows.insert(rows.end(), outputs.begin(), outputs.end());
    }
    table.ReloadData();
}

void SoldierEquipDetailUI::FillRow(int row) const
{
    if (const auto* header = std::get_if<Header>(&rows.at(row)))
        table.Dequeue(headerRow).Show(ResourceTypeInfo::Get(header->MaterialId), header->IncTotal);
    else
        table.Dequeue(castleRow).Show(std::get<CastleOutput>(rows.at(row)));
}

float SoldierEquipDetailUI::RowHeight(int row) const
{
    return std::holds_alternative<Header>(rows.at(row)) ? headerRowHeight : castleRowHeight;
}

} // namespace velmor
