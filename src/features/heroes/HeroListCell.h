#pragma once

#include "base/Ref.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

class HeroModel;

/// One hero of the roster, in one of the four views. The roster wires its taps.
class HeroListCell final : public Controller {
public:
    enum ViewMode { ViewFunction, ViewEquipment, ViewStats, ViewSkill, ViewCount };

    /// Without a hero it is the entry that stands for nobody.
    void Show(int index, Ref<HeroModel> heroModel, HeroSortCode sType, int mode);
    void RefreshView();
    void RefreshTimers();

    int Index() const { return index; }
    const Ref<HeroModel>& Hero() const { return hero; }

    Signal<>& OnClick() const { return button.OnClick(); }
    Signal<>& OnLoyalInc() const { return objLoyalInc.OnClick(); }
    /// By slot, 0 to 2.
    Signal<>& OnSelectCP(int slot) const { return chienphapSlots[slot].OnClick(); }
    Signal<>& OnSelectML(int slot) const { return muuluocSlots[slot].OnClick(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowFunction();
    void ShowEquipment() const;
    void ShowStats() const;
    void ShowSkill() const;

    Button button{this};
    Optional<Node> objContent{this, "objContent"};
    Optional<Node> textEmpty{this, "textEmpty"};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label nameLeft{this, "nameLeft"};
    Image kingdom{this, "kingdom"};
    Image statType{this, "statType"};
    Label statValue{this, "statValue"};
    List<Node> groupViews{this, "groupViews"};

    Label funcLeft{this, "funcLeft"};
    Node objfuncEmptyLeft{this, "objfuncEmptyLeft"};
    Label cityLeft{this, "cityLeft"};
    Label jobLeft{this, "jobLeft"};
    Node objJobEmptyLeft{this, "objJobEmptyLeft"};

    List<HeroEquipmentSlot> equipSlots{this, "equipSlots"};

    Label statIntel{this, "statIntel"};
    Label statStrength{this, "statStrength"};
    Label statAgility{this, "statAgility"};
    Label statSoldier{this, "statSoldier"};
    Label statAge{this, "statAge"};
    Label statLoyal{this, "statLoyal"};
    Node objRetire{this, "objRetire"};
    Button objLoyalInc{this, "objLoyalInc"};

    Label skillName{this, "skillName"};
    Label skillLevel{this, "skillLevel"};
    Image skillIcon{this, "skillIcon"};
    List<Button> chienphapSlots{this, "chienphapSlots"};
    List<Button> muuluocSlots{this, "muuluocSlots"};
    List<Image> chienphapIcons{this, "chienphapIcons"};
    List<Image> muuluocIcons{this, "muuluocIcons"};
    List<Node> chienphapAdd{this, "chienphapAdd"};
    List<Node> muuluocAdd{this, "muuluocAdd"};

    int index = -1;
    Ref<HeroModel> hero;
    int viewMode = ViewFunction;
    bool leftTimerRunning = false;
    int64_t preSec = -1;
    bool needRefreshTimer = false;
};

} // namespace velmor
