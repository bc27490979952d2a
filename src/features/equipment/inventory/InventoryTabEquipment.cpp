/*
 * Runs the equipment tab of the bag: a grid of pieces and seals, toggles that bring a type
 * forward, and a panel for the selected piece. OnSwitch builds the tab on its first showing and
 * later refreshes it when the inventory's version has moved on. Picking a cell leads to
 * ShowSelectedEquip, whose selection the detail, dismantle and delete buttons work on. Dismantling
 * and deleting go to the server, and a successful reply clears the selection and calls Refresh,
 * which reads the model again.
 */
#include "features/equipment/inventory/InventoryTabEquipment.h"

#include "app/GameFlow.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/inventory/InventoryBag.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

#include <ranges>

namespace velmor {

VELMOR_CONTROLLER(InventoryTabEquipment);

InventoryTabEquipment::InventoryTabEquipment()
    : equipmentCell(this, "equipmentCell"), gridInventory(this, "gridInventory"),
      // The filter is the type's weight in the type order, so the chosen type comes first.
      typeToggles{
          {Toggle(this, "tabHelmet"), 7, EquipmentType::Helmet}, {Toggle(this, "tabAmor"), 6, EquipmentType::Armor},
          {Toggle(this, "tabWeapon"), 5, EquipmentType::Weapon}, {Toggle(this, "tabGloves"), 4, EquipmentType::Gloves},
          {Toggle(this, "tabBoot"), 3, EquipmentType::Boots},    {Toggle(this, "tabMount"), 2, EquipmentType::Riding},
          {Toggle(this, "tabSeal"), 1, EquipmentType::Seal}}
{
}

void InventoryTabEquipment::OnCreate()
{
    // The handlers keep a reference to their entry in typeToggles, so the vector must not grow or
    // be rebuilt after this.
    for (const TypeToggle& type : typeToggles)
        type.toggle.OnChanged().Add(Owned([this, &type](bool on) { OnTypeChanged(type, on); }));
}

EquipmentList InventoryTabEquipment::AllPieces() const
{
    EquipmentList pieces;
    for (const auto& [id, piece] : InventoryBag::Model().Equipments())
        pieces.push_back(piece);
    return pieces;
}

void InventoryTabEquipment::OnSwitch(bool active)
{
    if (!active)
        return;
    const InventoryModel& inventory = InventoryBag::Model();
    if (versionInventory == 0) {
        versionInventory = inventory.Version();
        listEquipments = AllPieces();
        activeFilter = 0;
        DataHelper::SortEquipmentByType(listEquipments, activeFilter);
        // The first showing is in the grid's own order, by quality.
        gridInventory->Show(listEquipments, inventory.EquipmentSize(),
                            Owned(&InventoryTabEquipment::ShowSelectedEquip));
        // Silently, or OnTypeChanged would run for toggles reset here; activeFilter is already 0
        // to match.
        for (const TypeToggle& type : typeToggles)
            type.toggle.SetOnSilently(false);
        ShowSelectedEquip(nullptr);
        ShowSlots();
        ShowTypeIcons();
        return;
    }
    // Nothing has changed since the last build, so the list, selection and filter stay as they
    // were.
    if (versionInventory == inventory.Version())
        return;
    // The piece may have gone while the tab was hidden. Refresh does not check for that, so the
    // selection is dropped here.
    if (selectedEquip && !inventory.Equipments().Contains(selectedEquip->Id()))
        selectedEquip = nullptr;
    Refresh();
}

// Rebuilds list and grid from the model but keeps selectedEquip and activeFilter. A caller that
// has just removed the selected piece must clear selectedEquip first, or the panel would go on
// showing it.
void InventoryTabEquipment::Refresh()
{
    const InventoryModel& inventory = InventoryBag::Model();
    // Noted here as well, so that the next OnSwitch does not repeat the work for the same version.
    versionInventory = inventory.Version();
    listEquipments = AllPieces();
    DataHelper::SortEquipmentByType(listEquipments, activeFilter);
    // A reload, not a redraw of the rows in view: an expansion adds rows. The scroll stays.
    gridInventory->SetNumSlots(inventory.EquipmentSize());
    gridInventory->Reload(listEquipments, false);
    ShowSelectedEquip(selectedEquip);
    ShowSlots();
}

void InventoryTabEquipment::Clean()
{
    listEquipments.clear();
    selectedEquip = nullptr;
    versionInventory = 0;
    gridInventory->Clean();
}

void InventoryTabEquipment::ShowSlots() const
{
    const InventoryModel& inventory = InventoryBag::Model();
    InventoryBag::ShowSlots(numSlots, objBtnExpand, inventory.Equipments().Count(), inventory.EquipmentSize());
}

void InventoryTabEquipment::ShowTypeIcons() const
{
    // Toggle and icon share an index, and the shorter of the two lists ends the loop. The first
    // table row of a type gives the icon; a type without a row keeps the picture it had.
    for (size_t i = 0; i < typeToggles.size() && static_cast<int>(i) < typeIcons.Count(); ++i) {
        for (const ClothesInfo& clothes : ClothesInfo::All()) {
            if (clothes.Type == typeToggles[i].type) {
                typeIcons[static_cast<int>(i)].SetSprite(UIHelper::GetEquipmentIcon(clothes.id));
                break;
            }
        }
    }
}

// Turns a toggle change into a filter. With helmet going off while weapon is on, the helmet's call
// returns early and the weapon's call sets 5; with no toggle left on, the filter falls to 0.
void InventoryTabEquipment::OnTypeChanged(const TypeToggle& changed, bool on)
{
    int filter = changed.filter;
    if (!on) {
        // The toggle that came on handles the change.
        if (std::ranges::any_of(typeToggles, [](const TypeToggle& type) { return type.toggle.IsOn(); }))
            return;
        filter = 0;
    }
    if (filter == activeFilter)
        return;
    activeFilter = filter;
    DataHelper::SortEquipmentByType(listEquipments, activeFilter);
    gridInventory->Reload(listEquipments, false);
}

// Accepts null and empty pieces as no selection. Refresh passes selectedEquip itself, so equip may
// refer to the member being assigned; the code after the assignment therefore reads the member.
void InventoryTabEquipment::ShowSelectedEquip(const Ref<Equipment>& equip)
{
    selectedEquip = equip && !equip->IsEmpty() ? equip : nullptr;
    objNone.SetActive(!selectedEquip);
    equipmentCell->SetActive(static_cast<bool>(selectedEquip));
    btnDelete.SetActive(static_cast<bool>(selectedEquip));
    // What the tables cannot describe has no detail to show and nothing to dismantle into; it can still be removed.
    const bool readable = selectedEquip && selectedEquip->IsReadable();
    btnDetail.SetActive(readable);
    btnBreakEquip.SetActive(readable && !selectedEquip->IsSeal());
    if (!selectedEquip)
        return;
    if (selectedEquip->IsSeal())
        equipmentCell->ShowSeal(*selectedEquip, 0, false, false);
    else
        equipmentCell->ShowEquipment(*selectedEquip, 0, false);
}

void InventoryTabEquipment::ShowDetail(bool isTabBreak)
{
    if (!selectedEquip || !selectedEquip->IsReadable())
        return;
    // Held separately, since selectedEquip can change while the window is open.
    const Ref<Equipment> piece = selectedEquip;
    if (piece->IsSeal())
        return OpenSealView(piece, nullptr, false);
    OpenEquipmentView(Owned([this, piece, isTabBreak](EquipmentViewUI& window) {
        // The window may be closed before the server answers, so the reply holds it weakly and
        // tests it before closing it.
        const auto onBreak = [this, open = Weak(window)](EquipmentBreakUI::Slots slots) {
            // Empty slots are left out: slots holding 12, nothing and 15 send the ids 12 and 15.
            std::vector<int> ids;
            for (const Ref<Equipment>& chosen : slots)
                if (chosen && !chosen->IsEmpty())
                    ids.push_back(chosen->Id());
            GameFlow::Instance().NET_EquipmentBreakdown(ids, 0, Owned([this, open](bool success) {
                                                            if (!success)
                                                                return;
                                                            // Cleared without looking whether the piece was
                                                            // among those dismantled, so the panel returns to
                                                            // empty.
                                                            selectedEquip = nullptr;
                                                            Refresh();
                                                            if (open)
                                                                open->Close();
                                                        }));
        };
        window.ShowEquipment(piece, InventoryBag::Model().GetEquipAttributes(piece->Id()), {}, 0, false, {},
                             Owned(onBreak), isTabBreak);
    }));
}

void InventoryTabEquipment::Delete()
{
    if (!selectedEquip)
        return;
    const Ref<Equipment> piece = selectedEquip;
    const std::string name = UIHelper::EquipmentNameLvl(*piece);
    const auto nameAction = [](MessageActionUI& dialog) {
        dialog.SetNameActions({TextData::getClientText(Text::RemoveAction)});
        dialog.SetTypeActions({MessageActionUI::ButtonType::ButtonRed});
    };
    // The button index is ignored because the dialog is given a single action.
    const auto send = [this, piece](MessageActionUI& dialog, int) {
        GameFlow::Instance().NET_DeleteInventory(static_cast<int>(InventoryKind::Equipments), piece->Id(), 1,
                                                 Owned([this, shown = Weak(dialog)](bool success) {
                                                     if (!success)
                                                         return;
                                                     // Before Refresh, which would otherwise show the
                                                     // deleted piece again.
                                                     selectedEquip = nullptr;
                                                     Refresh();
                                                     if (shown)
                                                         shown->Cancel();
                                                 }));
    };
    GameUI::Instance().ShowMessageAction(TextData::getClientText(Text::DeleteTitle),
                                         TextData::getClientText(Text::DeletePieceMessage, name), Owned(nameAction),
                                         Owned(send));
}

void InventoryTabEquipment::ExpandInventory()
{
    InventoryBag::Expand(InventoryKind::Equipments, Text::ExpandEquipmentMessage,
                         Owned(&InventoryTabEquipment::Refresh));
}

} // namespace velmor
