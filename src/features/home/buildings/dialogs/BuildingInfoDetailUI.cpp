/*
 * Lays out how a building's effect comes about. ShowInfo asks the building's kind for a breakdown,
 * or for two, and gives each to a panel of its own. The panel writes the amounts first and then,
 * in ShowSources, who or what provides them. No total is added up here; it comes ready in the
 * breakdown.
 */
#include "features/home/buildings/dialogs/BuildingInfoDetailUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingText.h"
#include "features/home/buildings/EffectSourceText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;

// A base of 2000 and 15 percent give 30000 / 100 = 300, followed by (+15%) in colour. At 0 percent
// the share stays uncoloured.
std::string BonusText(std::int64_t base, int percent)
{
    const std::string amount = FormatNumber(ToLong(static_cast<float>(base * percent) / 100));
    const std::string share = Format("(+{0}%)", percent);
    return Format("{0} {1}", amount, percent > 0 ? UIHelper::Colored(share, TextColor::Enough) : share);
}

} // namespace

VELMOR_CONTROLLER(BreakdownPanel);
VELMOR_CONTROLLER(BuildingInfoDetailUI);

// Each bonus is worked out on the base alone, not on a running sum: with a base of 1000, bonuses
// of 10 and 20 percent read 100 and 200. Workers and popularity appear as bare percentages,
// without an amount.
void BreakdownPanel::Show(const EffectBreakdown& effect) const
{
    valBase.SetText(Format(valFormatStr, FormatNumber(effect.Base)));
    bonusTongTran.SetText(BonusText(effect.Base, effect.Governor));
    bonusHero.SetText(BonusText(effect.Base, effect.Staff));
    bonusBuilding.SetText(BonusText(effect.Base, effect.Building));
    bonusResearch.SetText(BonusText(effect.Base, effect.Research));
    bonusVip.SetText(BonusText(effect.Base, effect.Vip));
    bonusOther.SetText(BonusText(effect.Base, effect.Other));
    workerEffect.SetText(Format("{0}%", effect.Workers));
    popEffect.SetText(Format("{0}%", effect.Popularity));
    valTotal.SetText(Format(valFormatStr, FormatNumber(effect.Total)));
    ShowSources(effect);
}

void BreakdownPanel::ShowSources(const EffectBreakdown& effect) const
{
    const ClientModel& client = GameFlow::Instance().Client();
    tTongTran.SetText(EffectSourceText::Holder(effect.GovernorHero));
    tHero.SetText(EffectSourceText::Holder(effect.StaffHero));
    buildingLevel.SetText(EffectSourceText::Level(effect.Level));
    vipLevel.SetText(EffectSourceText::Vip(client));
    // The position is a property of the panel, not part of the breakdown, so two panels can name
    // different research.
    researchLevel.SetText(EffectSourceText::Research(researchPosId, client));
}

void BuildingInfoDetailUI::ShowInfo(const CastleModel& castle, BuildingType type) const
{
    const BuildingKind& kind = BuildingKind::Of(type);
    const ClientModel& client = GameFlow::Instance().Client();
    SetTitle(UIHelper::BuildingName(type));
    panels[0].Show(kind.Breakdown(castle, client));
    // The second panel is touched only for a kind with two effects, whose layout must therefore
    // hold two panels.
    if (kind.SecondBreakdown)
        panels[1].Show(kind.SecondBreakdown(castle, client));
}

} // namespace velmor
