#include "features/heroes/titles/GeneralTitleUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/heroes/titles/GeneralTitleDetailUI.h"
#include "features/home/research/ResearchCategoriesUI.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {
namespace {

const UserHeroes& Heroes()
{
    return GameFlow::Instance().Client().UserHeroes();
}

} // namespace

VELMOR_CONTROLLER(GeneralTitleUI);

void GeneralTitleUI::OnCreate()
{
    for (int i = 0; i < titleCells.Count(); ++i) {
        const GeneralTitleCell& cell = titleCells[i];
        cell.OnClick().Add(Owned([this, &cell] { ChangeHero(cell); }));
    }
}

void GeneralTitleUI::Show(Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    Refresh();
}

void GeneralTitleUI::OnUIRefresh()
{
    if (heroesVersion.Changed(Heroes().Version()))
        Refresh();
}

void GeneralTitleUI::Refresh()
{
    heroesVersion.Changed(Heroes().Version());
    const Ref<HeroModel> warlord = GameFlow::Instance().Client().GetHero(Heroes().WarlordId());
    heroDetailCell->GetNode().SetActive(warlord != nullptr);
    warlordName.SetActive(warlord != nullptr);
    if (warlord) {
        heroDetailCell->ShowHero(*warlord);
        UIHelper::SetHeroName(warlordName, warlord->HeroInfo());
    }
    RefreshCells();
}

void GeneralTitleUI::RefreshCells()
{
    const auto& titles = Heroes().Titles();
    for (int i = 0; i < titleCells.Count(); ++i) {
        const GeneralTitleCell& cell = titleCells[i];
        const bool active = titles.Contains(cell.TitleId);
        const int holder = active ? titles.Get(cell.TitleId) : 0;
        const Ref<HeroModel> hero = holder >= 1 ? GameFlow::Instance().Client().GetHero(holder) : Ref<HeroModel>{};
        cell.Show(active, hero.Get());
    }
}

void GeneralTitleUI::ShowDetail()
{
    OpenDialog<GeneralTitleDetailUI>("UI/GeneralTitleDetailUI",
                                     Owned([](GeneralTitleDetailUI& dialog) { dialog.Show(); }));
}

void GeneralTitleUI::ChangeWarlord() {}

void GeneralTitleUI::ChangeHero(const GeneralTitleCell& cell)
{
    using TextData::getClientText;
    if (Heroes().Titles().Contains(cell.TitleId))
        return;
    const auto named = [](MessageActionUI& message) {
        message.SetNameActions({TextData::getClientText(Text::GoToResearch)});
    };
    const auto goToResearch = [](MessageActionUI& message, int) {
        OpenResearchTree(&ResearchCategoriesUI::ShowTabHero, message.Owned([&message] { message.Cancel(); }));
    };
    GameUI::Instance().ShowMessageAction(getClientText(Text::TitleLocked), getClientText(Text::TitleNeedsResearch),
                                         Owned(named), Owned(goToResearch));
}

} // namespace velmor
