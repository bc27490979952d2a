#pragma once

#include "base/Ref.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

class HeroModel;

/// A tactic or stratagem place of a roster cell.
class HeroListTacticSlot final : public Controller {
public:
    /// Below 1: an empty place, marked to learn a book.
    void Show(int tacticId) const;
    Signal<>& OnClick() const { return button.OnClick(); }

private:
    Button button{this};
    Image icon{this, "icon"};
    Node add{this, "add"};
};

/// A roster cell's stats: the four main ones beside their level values, age and loyalty.
class HeroListStats final : public Controller {
public:
    void Show(const HeroModel& hero) const;
    Signal<>& OnLoyalInc() const { return objLoyalInc.OnClick(); }

private:
    Label statIntel{this, "statIntel"};
    Label statStrength{this, "statStrength"};
    Label statAgility{this, "statAgility"};
    Label statSoldier{this, "statSoldier"};
    Label statAge{this, "statAge"};
    Label statLoyal{this, "statLoyal"};
    Node objRetire{this, "objRetire"};
    Button objLoyalInc{this, "objLoyalInc"};
};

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
    /// The loyalty button was tapped.
    Callback<> OnLoyalInc;
    /// A tactic slot, 0 to 2, was tapped.
    Callback<int> OnSelectCP;
    Callback<int> OnSelectML;
    /// An equipment slot, by its type 0 to 5, was tapped.
    Callback<int> OnSelectEquip;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowFunction();
    void ShowEquipment();
    void ShowStats();
    void ShowSkill();
    void ShowEquip(int index);
    void MakeTacticSlots(Template<HeroListTacticSlot>& slots, Callback<int> HeroListCell::*onSelect);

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

    // Made when their view is first shown, which keeps the roster's first opening short.
    Template<HeroEquipmentSlot> equipSlots{this, "equipSlots"};

    Template<HeroListStats> statsView{this, "statsView"};

    Label skillName{this, "skillName"};
    Label skillLevel{this, "skillLevel"};
    Image skillIcon{this, "skillIcon"};
    Template<HeroListTacticSlot> chienphapSlots{this, "chienphapSlots"};
    Template<HeroListTacticSlot> muuluocSlots{this, "muuluocSlots"};

    int index = -1;
    Ref<HeroModel> hero;
    int viewMode = ViewFunction;
    bool leftTimerRunning = false;
    int64_t preSec = -1;
    bool needRefreshTimer = false;
};

} // namespace velmor
