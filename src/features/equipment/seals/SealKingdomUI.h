#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

#include <array>

namespace velmor {

class Equipment;
class EquipmentTile;

/// Gives a seal a kingdom that the server picks, for cash. It stays open for another roll.
class SealChangeKingdomUI final : public DialogController {
public:
    void ShowSeal(Ref<Equipment> seal, Callback<int> onChangeKingdom);
    void Refresh();

private:
    void ConfirmChange() { onChangeKingdom(needCash); }

    Image kingdomIcon{this, "kingdomIcon"};
    Label textCost{this, "textCost"};
    Button buttonConfirm{this, "buttonConfirm", &SealChangeKingdomUI::ConfirmChange};

    Callback<int> onChangeKingdom;
    Ref<Equipment> seal;
    int needCash = 0;
};

/// Opens one empty extra row of a seal for gold; the server gives it its effect.
class SealUnlockExtraUI final : public DialogController {
public:
    /// `row` is 1 to 3.
    void Show(int row, Callback<> onConfirm);

private:
    void Confirm() { onConfirm(); }

    Label costGold{this, "costGold"};
    Button buttonConfirm{this, "buttonConfirm", &SealUnlockExtraUI::Confirm};
    Button buttonCancel{this, "buttonCancel", &SealUnlockExtraUI::Close};
    Callback<> onConfirm;
};

/// Rolls the effects of a seal's open extra rows again for cash. A locked row keeps its effect, at a price per lock.
class SealChangeExtraUI final : public DialogController {
public:
    SealChangeExtraUI();

    /// Hands back the cash and the three locks.
    void Show(Ref<Equipment> equipment, Callback<int, bool, bool, bool> onConfirm);
    void Refresh();

private:
    struct Row {
        Row(Controller* dialog, const std::string& id);

        Node Object;
        Label Name;
        Label Value;
        Toggle Lock;
        Node LockMark;
    };

    void OnCreate() override;
    void RefreshCash();
    void OnToggleValueChanged(int idx);
    void Confirm();
    void ShowExtraAttribute(int attIdx, int qualityUnlocked, int extraId, int extraValue) const;

    Child<EquipmentTile> cellSeal;
    std::array<Row, 3> subAttributes{{{this, "subAttribute1"}, {this, "subAttribute2"}, {this, "subAttribute3"}}};
    Label costCash{this, "costCash"};
    Button objBtnConfirm{this, "objBtnConfirm", &SealChangeExtraUI::Confirm};

    Callback<int, bool, bool, bool> onConfirm;
    Ref<Equipment> equipment;
    int numCash = 0;
};

} // namespace velmor
