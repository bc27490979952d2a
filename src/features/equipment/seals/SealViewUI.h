#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

#include <array>

namespace velmor {

class Equipment;
class EquipmentCellUI;
class HeroAttributes;
class HeroModel;
class SealChangeExtraUI;
class SealChangeKingdomUI;
class SealEnchantUI;
class SealFusionUI;
class SealUpgradeLevelUI;
class SealUpgradeQualityUI;
class SealUnlockExtraUI;

/// One seal, and the door to all its upgrades. Each upgrade dialog hands its choice back; the view sends it and, once
/// the server agrees, redraws itself and the dialog.
class SealViewUI final : public DialogController {
public:
    SealViewUI();

    /// `hero` wears the seal, or is null for one in the bag. The replace button shows only with `onReplace`.
    void ShowSeal(Ref<Equipment> equip, Ref<HeroAttributes> attr, Ref<HeroModel> hero, bool viewOnly,
                  Callback<> onReplace);
    /// After the opener has replaced the seal.
    void RefreshSeal(Ref<Equipment> equip);

    const Ref<Equipment>& Seal() const { return equipment; }

private:
    /// An extra row: children lock, open control, name, value.
    struct ExtraRow {
        ExtraRow(Controller* view, const std::string& id);

        Node Lock;
        Button Open;
        Label Name;
        Label Value;
    };

    void OnCreate() override;
    void Refresh();
    void ShowExtraAttribute(int attIdx, int qualityUnlocked, int extraId) const;
    int OwnerId() const;
    int OwnerKingdom() const;

    void UpgradeLevel();
    void SendUpgradeLevel(const std::vector<int>& materials, Callback<> onDone);
    void UpgradeQuality();
    void Fusion();
    void Enchant();
    void ChangeKingdom();
    void UnlockExtra(int index);
    void ChangeExtra();
    void Replace();
    void ShowHelpSeal();
    void ShowHelpExtra();
    /// The quality-up and fusion both need the level cap of the quality reached.
    bool CheckQualityCap() const;

    Label titleName{this, "titleName"};
    Label equipmentLevel{this, "equipmentLevel"};
    Child<EquipmentCellUI> equipCell;
    Label equipKingdomEffect{this, "equipKingdomEffect"};
    Image equipKingdom{this, "equipKingdom"};
    Image equipQuality{this, "equipQuality"};
    Label equipQualityLevel{this, "equipQualityLevel"};
    Node objQualityMax{this, "objQualityMax"};
    std::array<ExtraRow, 3> subAttributes{{{this, "subAttribute1"}, {this, "subAttribute2"}, {this, "subAttribute3"}}};
    Button objBtnChangeKingdom{this, "objBtnChangeKingdom", &SealViewUI::ChangeKingdom};
    Button objBtnReplace{this, "objBtnReplace", &SealViewUI::Replace};
    Button objBtnEnhance{this, "objBtnEnhance", &SealViewUI::Enchant};
    Button objBtnUpgradeLevel{this, "objBtnUpgradeLevel", &SealViewUI::UpgradeLevel};
    Button objBtnUpgradeQuality{this, "objBtnUpgradeQuality", &SealViewUI::UpgradeQuality};
    Button objBtnFusion{this, "objBtnFusion", &SealViewUI::Fusion};
    Button objBtnChangeExtra{this, "objBtnChangeExtra", &SealViewUI::ChangeExtra};
    Button buttonHelpSeal{this, "buttonHelpSeal", &SealViewUI::ShowHelpSeal};
    Button buttonHelpExtra{this, "buttonHelpExtra", &SealViewUI::ShowHelpExtra};
    Node badgeSaleOff{this, "badgeSaleOff"};
    Label saleOffCuongHoaThach{this, "saleOffCuongHoaThach"};

    Ref<Equipment> equipment;
    Ref<HeroAttributes> attributes;
    Ref<HeroModel> hero;
    bool isViewOnly = false;
    Callback<> onReplace;
};

} // namespace velmor
