/*
 * Declares the equipment tab, which does not derive from the production tab: it holds several
 * stocks instead of one and mixes two kinds of row in a single table. Templates supply the cells
 * and rows, and the list of variants says which kind stands at each index.
 */
#pragma once

#include "features/home/resources/CastleOutput.h"
#include "features/home/resources/StockGauge.h"
#include "framework/ui/UIGroup.h"

#include <variant>

namespace velmor {

class CastleOutputCell;
struct ResourceTypeInfo;

/// The stock of one material.
class SoldierEquipCell final : public Controller {
public:
    void Show(const ResourceTypeInfo& material, const Stock& stock) const;

private:
    Image icon{this, "materialTile.picture"};
    Label equipName{this, "equipName"};
    Child<StockGauge> equipAmount{this, "equipAmount"};
    Label equipLimit{this, "equipLimit"};
};

/// Heads the castles that make one material.
class SoldierEquipCastlesRow final : public Controller {
public:
    void Show(const ResourceTypeInfo& material, std::int64_t perHour) const;

private:
    Image icon{this, "icon"};
    Label equipName{this, "equipName"};
    Label equipIncTotal{this, "equipIncTotal"};
};

/// What soldiers are equipped with: the five stocks, and for each the castles that make it.
class SoldierEquipDetailUI final : public UIGroup {
public:
    SoldierEquipDetailUI();

private:
    // Opens the group of one material. It keeps only the id, and the material's entry is looked up
    // when the row is filled.
    struct Header {
        int MaterialId = 0;
        std::int64_t IncTotal = 0;
    };

    void OnSwitch(bool active) override;
    void Refresh(const ClientModel& client);
    void FillRow(int row) const;
    float RowHeight(int row) const;
    void BuyEquipShop();

    // Headers and castles can differ in height, so the table asks RowHeight for each row.
    const float headerRowHeight = Property<float>("headerRowHeight");
    const float castleRowHeight = Property<float>("castleRowHeight");
    Template<SoldierEquipCell> equipCells{this, "equipCells"};
    TableView table{this, "table"};
    Button buttonShop{this, "buttonShop", &SoldierEquipDetailUI::BuyEquipShop};
    Template<SoldierEquipCastlesRow> headerRow{this, "headerRow"};
    Template<CastleOutputCell> castleRow{this, "castleRow"};

    // Rebuilt as a whole by Refresh. The table's row number is an index into it.
    std::vector<std::variant<Header, CastleOutput>> rows;
};

} // namespace velmor
