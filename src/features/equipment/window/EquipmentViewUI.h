/*
 * Declares the window that joins a detail tab and a dismantle tab around one shared piece. A
 * caller picks a mode with one of the Show methods, and may then reach the tabs themselves through
 * Detail and Break. The piece, owner and break handler belong to the current opening and are reset
 * when the window is removed.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/equipment/dismantle/EquipmentBreakUI.h"
#include "features/equipment/window/EquipmentDetailUI.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class HeroModel;
struct ClothesInfo;

/// The window of one piece: its detail tab and, for a piece in the bag, its dismantle tab.
class EquipmentViewUI final : public TabbedDialog {
public:
    void ShowEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attributes, EquipmentList set, int heroId,
                       bool viewOnly, Callback<int> onReplace, EquipmentBreakUI::BreakCallback onBreak, bool isBreak);
    void ShowMarketSell(Ref<Equipment> equip, Ref<HeroAttributes> attributes, Callback<> onSell);
    void ShowMarketBuy(Ref<Equipment> equip, Ref<HeroAttributes> attributes, int price, Callback<> onBuy);
    void ShowEquipOverview(const ClothesInfo& equipInfo, int level, int quality, int star, int gem1, int gem2,
                           int gem3);
    // Adds the slots to a piece that is already shown, so call it after ShowEquipment.
    void ShowHeroEquipments(Ref<HeroModel> hero);
    void ShowNextHeroEquipment(int slot);

    EquipmentDetailUI& Detail() const { return *equipDetail; }
    EquipmentBreakUI& Break() const { return *equipBreak; }

private:
    void OnUIRemoved() override;
    void ShowTabs(bool shown, bool isBreak);
    bool CloseUnreadable(const Equipment& piece);

    Node groupToggle{this, "groupToggle"};
    // The third argument names the same node as the matching Child member below; rename both
    // together.
    Tab tabUpgrade{this, "tabUpgrade", "equipDetail", Text::DetailsTab};
    Tab tabBreak{this, "tabBreak", "equipBreak", Text::DismantleTab};
    Child<EquipmentDetailUI> equipDetail{this, "equipDetail"};
    Child<EquipmentBreakUI> equipBreak{this, "equipBreak"};

    // Null in the overview mode and after removal, so test it before use.
    Ref<Equipment> equipment;
    int heroId = 0;
    EquipmentBreakUI::BreakCallback onBreak;
};

} // namespace velmor
