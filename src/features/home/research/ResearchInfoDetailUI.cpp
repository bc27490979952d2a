/*
 * Fills a dialog that breaks down the research time saved in one castle. Show writes the
 * percentages, which come from the rules in DataHelper, and then calls ShowSources for the texts
 * naming what each saving comes from. Nothing is stored, so the figures stay as they were until
 * Show runs again.
 */
#include "features/home/research/ResearchInfoDetailUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "features/home/buildings/BuildingStaff.h"
#include "features/home/buildings/EffectSourceText.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/castles/BonusSources.h"
#include "state/rules/castles/Research.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor {
namespace {

/// The position of the tree that shortens research itself.
constexpr int ResearchTimePos = 53;

std::string Saving(FormatArgument percent)
{
    // A bonus of 15 is shown as "-15%", since it shortens the time.
    return Format("-{0}%", percent);
}

} // namespace

VELMOR_CONTROLLER(ResearchInfoDetailUI);

void ResearchInfoDetailUI::Show(const CastleModel& castle) const
{
    const ClientModel& client = GameFlow::Instance().Client();
    effectBuilding.SetText(Saving(DataHelper::TimeResearchBonus(castle)));
    staffEffect.SetText(Saving(DataHelper::ResearchTimeDaiHocSiBonus(castle, client)));
    researchEffect.SetText(Saving(DataHelper::ResearchTimeReseachBonus(client)));
    vipEffect.SetText(Saving(DataHelper::ResearchTimeVIPBonus(client)));
    otherEffect.SetText(Saving(DataHelper::ResearchTimeOtherBonus(castle, client)));
    // Popularity is a plain level in percent and not a saving, so it gets no minus sign.
    popEffect.SetText(Format("{0}%", castle.Popularity()));
    // The total comes from its own rule and is not added up from the lines above.
    total.SetText(Saving(DataHelper::ResearchTimeEffect(castle, client)));
    ShowSources(castle);
}

void ResearchInfoDetailUI::ShowSources(const CastleModel& castle) const
{
    const ClientModel& client = GameFlow::Instance().Client();
    buildingLevel.SetText(EffectSourceText::Level(castle.LevelOf(BuildingType::Academy)));
    buildingStaff.SetText(EffectSourceText::Holder(StaffHero(castle, BuildingType::Academy, client)));
    // The constant picks only this source text; the percentage beside it comes from a rule that is
    // not given the position.
    researchLevel.SetText(EffectSourceText::Research(ResearchTimePos, client));
    vipLevel.SetText(EffectSourceText::Vip(client));
}

} // namespace velmor
