/*
 * Fills the rebirth dialog with two reviews of one hero, side by side, plus the price and the
 * bonus of the next rebirth. Show stores the hero and the opener's callback, so it has to run
 * before either button is pressed: Confirm and the bonus list both read that hero. Confirm checks
 * level, then gold, and hands over to the callback, which does the actual rebirth. The bonus
 * dialog and the main one read their numbers through the same table lookup, so they agree.
 */
#include "features/heroes/detail/HeroRebornUI.h"

#include <algorithm>

#include "base/Format.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/RebornDetailInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(HeroRebornReview);
VELMOR_CONTROLLER(HeroRebornUI);
VELMOR_CONTROLLER(HeroBonusRow);
VELMOR_CONTROLLER(HeroRebornBonusUI);

namespace {

/// The bonus of rebirth n is the last effect of its row.
std::pair<int, int> LastEffect(int kind, int rebirth)
{
    const RebornDetailInfo& row = RebornDetailInfo::Get(RebornDetailInfo::Key(kind, rebirth));
    // Ids and values are parallel lists. A row without ids, or with fewer values than ids, counts
    // as no bonus and gives effect 0 with value 0, which keeps the reads below in range.
    if (row.EffectId.empty() || row.EffectValue.size() < row.EffectId.size())
        return {0, 0};
    // The value is taken at the last id's index, not from the end of its own list: with 3 ids and
    // 4 values this pairs id 2 with value 2, counting from 0.
    return {row.EffectId.back(), row.EffectValue.at(row.EffectId.size() - 1)};
}

} // namespace

void HeroRebornReview::Show(int heroId, int lvl, int64_t exp, int stars, int pw)
{
    heroIcon.SetSprite(UIHelper::GetHeroIcon(heroId));
    level.SetText(ToString(lvl));
    power.SetText(StringHelper::FormatNumberDecimal(pw));
    // A hero at MaxLevel keeps this full bar, and the row for a level above it is never asked for.
    float share = 1;
    if (lvl < HeroModel::MaxLevel) {
        // The table holds running totals, as does exp, so both are measured from the start of the
        // level. With 1000 for this level, 1500 for the next and exp 1200, the bar stands at 200 /
        // 500 = 0.4.
        const int64_t from = HeroExpInfo::Get(lvl).Exp, to = HeroExpInfo::Get(lvl + 1).Exp;
        // Two equal totals would divide by zero; they show a full bar instead.
        share = to > from ? static_cast<float>(exp - from) / static_cast<float>(to - from) : 1;
    }
    expBar.SetValue(share);
    objStar.Resize(std::clamp(stars, 0, RebornInfo::Count()));
    const HeroInfo& info = HeroInfo::Get(heroId);
    // Growth depends on the rebirth count as well as on the hero's table row, which is why the two
    // sides of the dialog can differ here for the same hero.
    const auto growth = [stars](const Label& label, float dev) {
        label.SetText(Format("+{0}", DataHelper::HeroDevStat(dev, stars)));
    };
    growth(incStr, info.DevStr);
    growth(incInt, info.DevIntel);
    growth(incAgi, info.DevAgi);
    growth(incSoldier, info.DevSoldiers);
}

void HeroRebornUI::Show(Ref<HeroModel> shown, int rebornLevel, int rebornExp, int rebornPower, Callback<> reborn)
{
    hero = std::move(shown);
    onReborn = std::move(reborn);
    // The right side, the price and the bonus all use this count. A hero with 2 rebirths shows 2
    // on the left, and 3 on the right with the price of row 3.
    const int next = hero->RebornCount() + 1;
    leftReborn->Show(hero->Id(), hero->Level(), hero->ExpSum(), hero->RebornCount(), hero->Power());
    rightReborn->Show(hero->Id(), rebornLevel, rebornExp, next, rebornPower);
    UIHelper::SetCost(RebornInfo::Get(next).NeedGold, PlayerSession::Current().Client().RealGold(), costGold);

    const auto [effect, value] = LastEffect(hero->HeroInfo().Kind, next);
    const struct {
        int Effect;
        const Node& Row;
        const Label& Text;
    } rows[] = {{HeroAttributes::STRENGTH, rowStr, bonusStr},
                {HeroAttributes::INTELLIGENCE, rowInt, bonusInt},
                {HeroAttributes::AGILITY, rowAgi, bonusAgi},
                {HeroAttributes::SOLDIERS, rowSoldier, bonusSoldier},
                {HeroAttributes::SKILL_LEVEL, rowSkill, bonusSkill}};
    for (const auto& row : rows) {
        // Every row is switched on or off, so one shown for an earlier hero doesn't stay visible
        // beside the new bonus.
        row.Row.SetActive(row.Effect == effect);
        if (row.Effect == effect)
            row.Text.SetText(Format("+{0}", value));
    }
}

void HeroRebornUI::Confirm()
{
    // Looked up from the hero at the press, not remembered from Show.
    const RebornInfo& row = RebornInfo::Get(hero->RebornCount() + 1);
    if (hero->Level() < row.NeedLevel) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::RebornTitle),
                                       TextData::getClientText(Text::RebornNeedLevel, row.NeedLevel));
        return;
    }
    // Runs the callback only when the gold check passes. The dialog isn't closed here; that is
    // left to the callback.
    if (UIHelper::CheckRequireGold(row.NeedGold, PlayerSession::Current().Client().RealGold()))
        onReborn();
}

void HeroRebornUI::ShowBonusDetail()
{
    const int kind = hero->HeroInfo().Kind;
    OpenDialog<HeroRebornBonusUI>("UI/HeroRebornBonusUI",
                                  Owned([kind](HeroRebornBonusUI& dialog) { dialog.Show(kind); }));
}

void HeroBonusRow::Show(int att, int bonus) const
{
    if (attIcon)
        attIcon->SetSprite(UIHelper::GetAttributeIcon(att));
    // An attribute without a table row gets an empty name, so the label still shows its number.
    const AttibuteInfo* info = AttibuteInfo::Find(att);
    attBonus.SetText(
        Format("{0}: {1}", info ? info->Name : "", UIHelper::Colored(Format("+{0}", bonus), TextColor::Gain)));
}

void HeroRebornBonusUI::Show(int kind) const
{
    // Rows follow the order of the list in the layout: the first is rebirth 1, the second rebirth
    // 2, and so on.
    int rebirth = 1;
    for (const HeroBonusRow& row : bonusRows) {
        const auto [effect, value] = LastEffect(kind, rebirth++);
        row.Show(effect, value);
    }
}

} // namespace velmor
