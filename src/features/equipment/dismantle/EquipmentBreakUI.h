#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"

#include <array>
#include <string>

namespace velmor {

/// The dismantle tab of the equipment window: up to nine pieces and what they would return. The window's owner sends.
class EquipmentBreakUI final : public UIGroup {
public:
    static constexpr int NUM_SLOTS = 9;
    using Slots = std::array<Ref<Equipment>, NUM_SLOTS>;
    using BreakCallback = Callback<Slots>;

    void ShowBreakEquipment(Ref<Equipment> equip, BreakCallback onBreak);
    void Refresh();
    void AddEquip(const EquipmentList& added);
    void OnRemoveEquip(int index);
    void OnAddEquip();
    void Confirm();
    void Clean();

    const Slots& Chosen() const { return listBreak; }
    /// Once the tab has been shown.
    Node SlotNode(int index) { return listSlots[index].GetNode(); }

private:
    /// One return of dismantling: its row, which leads with the icon, and the sum over the chosen pieces.
    struct Gift {
        Gift(Controller* tab, const std::string& id)
            : Row(tab, id), Icon(tab, id + ".picture"), Value(tab, id + ".label")
        {
        }

        Node Row;
        Image Icon;
        Label Value;
        int Total = 0;
    };

    void OnCreate() override;
    void OnSwitch(bool active) override;
    void RefreshGifts();
    void UpdateEquipSlot(int index);
    void MakeSlots();

    Template<HeroEquipmentSlot> listSlots{this, "listSlots"};
    std::array<Gift, 8> gifts{{{this, "giftGold"},
                               {this, "giftHacThach"},
                               {this, "giftLucThiet"},
                               {this, "giftHoangThiet"},
                               {this, "giftXichThiet"},
                               {this, "giftTuThiet"},
                               {this, "giftTinhSa"},
                               {this, "giftDacCheNgan"}}};
    Button buttonAdd{this, "buttonAdd", &EquipmentBreakUI::OnAddEquip};
    Button buttonBreak{this, "buttonBreak", &EquipmentBreakUI::Confirm};

    Ref<Equipment> equipment;
    BreakCallback onBreak;
    Slots listBreak;
    bool needReset = true;
};

} // namespace velmor
