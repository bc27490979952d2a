#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

#include <cstdint>

namespace velmor {

class HeroModel;

/// One side of the rebirth dialog: the hero as it is, or as the server says it will be.
class HeroRebornReview final : public Controller {
public:
    void Show(int heroId, int lvl, int64_t exp, int stars, int pw);

private:
    Image heroIcon{this, "heroIcon"};
    Label level{this, "level"};
    Slider expBar{this, "expBar"};
    Template<Node> objStar{this, "objStar"};
    Label power{this, "power"};
    Label incStr{this, "incStr"};
    Label incInt{this, "incInt"};
    Label incAgi{this, "incAgi"};
    Label incSoldier{this, "incSoldier"};
};

/// The hero before and after the next rebirth, its price and what it adds.
class HeroRebornUI final : public DialogController {
public:
    void Show(Ref<HeroModel> hero, int rebornLevel, int rebornExp, int rebornPower, Callback<> onReborn);
    void Confirm();
    void ShowBonusDetail();

private:
    Child<HeroRebornReview> leftReborn{this, "leftReborn"};
    Child<HeroRebornReview> rightReborn{this, "rightReborn"};
    Node rowStr{this, "rowStr"};
    Node rowInt{this, "rowInt"};
    Node rowAgi{this, "rowAgi"};
    Node rowSoldier{this, "rowSoldier"};
    Node rowSkill{this, "rowSkill"};
    Label bonusStr{this, "bonusStr"};
    Label bonusInt{this, "bonusInt"};
    Label bonusAgi{this, "bonusAgi"};
    Label bonusSoldier{this, "bonusSoldier"};
    Label bonusSkill{this, "bonusSkill"};
    Label costGold{this, "costGold"};
    Button buttonConfirm{this, "buttonConfirm", &HeroRebornUI::Confirm};
    Button buttonBonus{this, "buttonBonus", &HeroRebornUI::ShowBonusDetail};

    Callback<> onReborn;
    Ref<HeroModel> hero;
};

/// One rebirth's bonus: the attribute and how much it adds.
class HeroBonusRow final : public Controller {
public:
    void Show(int att, int bonus) const;

private:
    Optional<Image> attIcon{this, "attIcon"};
    Label attBonus{this, "attBonus"};
};

/// What each of the five rebirths adds, for one kind of hero.
class HeroRebornBonusUI final : public DialogController {
public:
    void Show(int kind) const;

private:
    List<HeroBonusRow> bonusRows{this, "bonusRows"};
};

} // namespace velmor
