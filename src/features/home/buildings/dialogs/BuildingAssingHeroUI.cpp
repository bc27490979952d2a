/*
 * Lets the player pick who holds a building's post, and shows what the pick is worth. ShowHero
 * keeps the building and the callback, finds the present holder and fills the list; from then on
 * each selection goes through ShowAssignHero, which redraws the preview. IsHeroBusy reads the kept
 * building, so that is stored before the list is shown. The models stay unchanged here: Confirm
 * only hands the last pick to the callback.
 */
#include "features/home/buildings/dialogs/BuildingAssingHeroUI.h"

#include "base/Format.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "features/home/buildings/BuildingKind.h"
#include "features/home/buildings/BuildingStaff.h"
#include "features/home/buildings/BuildingText.h"
#include "state/models/castles/BuildingModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(BuildingAssingHeroUI);

void BuildingAssingHeroUI::OnCreate()
{
    heroSelectList->SetDelegate(*this);
    heroSelectList->OnSelect.Add(Owned(&BuildingAssingHeroUI::ShowAssignHero));
}

void BuildingAssingHeroUI::ShowHero(HeroSelectList::Heroes heroes, Ref<BuildingModel> building,
                                    Callback<int, int> confirm)
{
    buildingData = std::move(building);
    onConfirm = std::move(confirm);
    // A type without a post in the table leaves buildingFuncId as it was, 0 in a new dialog, and
    // Confirm passes that on.
    if (const FuncInfo* func = FindBuildingFunc(buildingData->Type())) {
        funcName.SetText(func->Name);
        buildingFuncId = func->id;
    }
    ShowMaterial();

    // Must run before the list takes the heroes over by move. If the post is vacant, nobody
    // matches and beforeHero stays as it was.
    for (const Ref<HeroModel>& hero : heroes)
        if (hero->Id() == buildingData->Staff())
            beforeHero = hero;
    heroSelectList->Show(std::move(heroes), BuildingKind::Of(buildingData->Type()).StaffFilter,
                         HeroSelectList::SelectShowHeroBusy(), /*showRemove=*/true);
    heroSelectList->MarkSelected(beforeHero);
    // Makes the present holder the pick, so confirming at once sends his own id and not 0.
    ShowAssignHero(beforeHero);
}

// The building's own holder has a post too, but must remain free to be picked again.
bool BuildingAssingHeroUI::IsHeroBusy(const HeroModel& hero)
{
    // Only another post stands in the way; an errand does not.
    return hero.Func().FuncId() > 0 && hero.Id() != buildingData->Staff();
}

void BuildingAssingHeroUI::ShowMaterial() const
{
    // The five factories share one layout.
    if (const int resource = UIHelper::FactoryResourceType(buildingData->Type())) {
        imageMaterial.SetSprite(UIHelper::GetResourceIcon(resource));
        nameMaterial.SetText(ResourceTypeInfo::Get(resource).Name);
    }
}

// A holder with a proficiency of 40 is previewed at 40; anyone else is previewed at 0, even with
// 40 earned in another post.
void BuildingAssingHeroUI::ShowAssignHero(const Ref<HeroModel>& hero)
{
    afterHero = hero;
    // Whoever is new to the post starts from nothing.
    const int proficiency = afterHero && afterHero == beforeHero ? afterHero->Func().Proficiency() : 0;
    heroExecute->ShowHero(afterHero);
    heroExecute->SetProficiency(proficiency);
    RefreshHeroAssigned(proficiency);
}

void BuildingAssingHeroUI::RefreshHeroAssigned(int proficiency) const
{
    const auto show = [this](StaffEffect effect, const Label& now, const Label& atFull) {
        now.SetText(Format(effectFormat, effect.Now));
        atFull.SetText(Format(effectFormat, effect.AtFullProficiency));
    };
    const BuildingKind& kind = BuildingKind::Of(buildingData->Type());
    show(kind.StaffBonus(afterHero, proficiency), effectBefore, effectAfter);
    // Kinds with a single bonus leave this function empty, so it is tested before the call.
    if (kind.SecondStaffBonus)
        show(kind.SecondStaffBonus(afterHero, proficiency), effectBefore2, effectAfter2);
}

void BuildingAssingHeroUI::Confirm()
{
    onConfirm(afterHero ? afterHero->Id() : 0, buildingFuncId);
}

} // namespace velmor
