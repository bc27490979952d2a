#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentCellUI;

/// One attempt at the next enchant level, with its chance and costs, and two optional items. It hands back how many of
/// each optional item to use; it stays open for the next attempt and closes at the last level.
class SealEnchantUI final : public DialogController {
public:
    SealEnchantUI();

    void Show(Ref<Equipment> equip, int heroId, Callback<int, int> onConfirm);
    void Refresh();

private:
    void OnCreate() override;
    void RefreshCost();
    void Confirm();

    Child<EquipmentCellUI> cellFrom;
    Child<EquipmentCellUI> cellTo;
    Toggle toggleBinhAn{this, "toggleBinhAn"};
    Toggle toggleTinhThiet{this, "toggleTinhThiet"};
    Node lineBinhAn{this, "lineBinhAn"};
    Node lineTinhThiet{this, "lineTinhThiet"};
    Label costBinhAn{this, "costBinhAn"};
    Label costTinhThiet{this, "costTinhThiet"};
    Label costCuongHoaThach{this, "costCuongHoaThach"};
    Label costGold{this, "costGold"};
    Node badgeSaleOff{this, "badgeSaleOff"};
    Label percentSaleOff{this, "percentSaleOff"};
    Image iconBinhAn{this, "iconBinhAn"};
    Image iconTinhThiet{this, "iconTinhThiet"};
    Image iconCuongHoaThach{this, "iconCuongHoaThach"};
    Label successRate{this, "successRate"};
    Node objEventPromotionBonusRate{this, "objEventPromotionBonusRate"};
    Button buttonConfirm{this, "buttonConfirm", &SealEnchantUI::Confirm};

    Callback<int, int> onConfirm;
    Ref<Equipment> equipment;
    int heroId = 0;
    int numBinhAn = 0;
    int numTinhThiet = 0;
};

/// Sits on the animated result: the clip calls `ShowResult` at the moment the outcome is revealed.
class EnchantSealAnimEvent final : public Controller {
public:
    void Init(Callback<> onShowResult);
    void ShowResult() { onShowResult(); }

private:
    void OnCreate() override;

    Animator animator{this};
    Callback<> onShowResult;
};

/// The outcome of one attempt, revealed by its animation.
class SealEnchantResultUI final : public DialogController {
public:
    SealEnchantResultUI();

    void Show(const Equipment& equip, int heroId, bool isSuccess, int levelFrom, int levelTo);
    void ShowResult();

private:
    void Confirm() { Close(); }

    Node objContent{this, "objContent"};
    Node objEffectSuccess{this, "objEffectSuccess"};
    Node objEffectFailed{this, "objEffectFailed"};
    Child<EnchantSealAnimEvent> animEvent;
    Image arrow{this, "arrow"};
    Label levelOld{this, "levelOld"};
    Label levelNew{this, "levelNew"};
    Child<EquipmentCellUI> cellEquip;
    Button buttonConfirm{this, "buttonConfirm", &SealEnchantResultUI::Confirm};
    bool isSuccess = false;
};

} // namespace velmor
