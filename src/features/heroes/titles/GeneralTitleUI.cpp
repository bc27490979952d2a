/*
 * Shows the warlord and the holder of each general's title, and lets the player replace them.
 * Tapping the warlord button or an open title leads through ChooseHero to the hero picker, with a
 * filter, a sort order and a request of its own. Once the server agrees, the screen redraws and
 * the picker closes. The screen also redraws when the version of the player's heroes changes.
 */
#include "features/heroes/titles/GeneralTitleUI.h"

#include "app/GameFlow.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "features/heroes/OpenHeroPicker.h"
#include "features/heroes/titles/GeneralTitleDetailUI.h"
#include "features/home/research/OpenResearchTree.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

const UserHeroes& Heroes()
{
    return GameFlow::Instance().Client().UserHeroes();
}

/// The roster, to choose a hero from; `send` asks the server and reports whether it agreed.
void ChooseHero(Owner& owner, HeroSortCode sortMode, Callback<HeroPicking::Heroes&> filter,
                Callback<const Ref<HeroModel>&, Callback<bool>> send, Callback<> onDone)
{
    // A null pick is ignored. The request goes out while the picker is still open, and a refusal
    // leaves it open so that another hero can be chosen. On agreement the screen behind is redrawn
    // first, and the picker closes after it.
    GameUI& ui = GameUI::Instance();
    const auto choose = [send, onDone](const Ref<HeroModel>& hero, const Callback<>& close) {
        if (!hero)
            return;
        // The reply counts only while the picker is there to close.
        send(hero, GameUI::Instance().Owned([close, onDone](bool ok) {
            if (!ok || !close)
                return;
            onDone();
            close();
        }));
    };
    OpenHeroPicker(owner, {.Filter = filter, .Sort = sortMode, .OnPick = ui.Owned(choose), .InRoster = true});
}

} // namespace

VELMOR_CONTROLLER(GeneralTitleUI);

void GeneralTitleUI::OnCreate()
{
    // Each handler keeps a reference to its cell, so the cells must stay in place for as long as
    // the handlers can run.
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
    // Redraws only when the roster's version differs from the last one noted, so an unrelated
    // refresh costs just the comparison.
    if (heroesVersion.Changed(Heroes().Version()))
        Refresh();
}

void GeneralTitleUI::Refresh()
{
    // The result is dropped on purpose: the call notes the current version, so that the next
    // OnUIRefresh does not repeat this redraw.
    heroesVersion.Changed(Heroes().Version());
    // With no warlord found, the portrait and name are hidden and the cells are still refreshed
    // below.
    const Ref<HeroModel> warlord = GameFlow::Instance().Client().GetHero(Heroes().WarlordId());
    heroDetailCell->GetNode().SetActive(warlord != nullptr);
    warlordName.SetActive(warlord != nullptr);
    if (warlord) {
        heroDetailCell->ShowHero(*warlord);
        if (warlord->IsReadable())
            UIHelper::SetHeroName(warlordName, warlord->HeroInfo());
        else
            warlordName.SetText(UIHelper::UnknownMark);
    }
    RefreshCells();
}

void GeneralTitleUI::RefreshCells()
{
    const auto& titles = Heroes().Titles();
    for (int i = 0; i < titleCells.Count(); ++i) {
        const GeneralTitleCell& cell = titleCells[i];
        // A title missing from the map is locked; one that is present with a holder id below 1 is
        // open but vacant. An entry of 0 therefore shows as vacant, and no entry shows as locked.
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

void GeneralTitleUI::ChangeWarlord()
{
    // Keeps readable heroes of the player's own kingdom. Readability is tested first because
    // HeroInfo is read right after it. Without kingdom data the id compared is 0.
    const auto sameKingdom = [](HeroPicking::Heroes& heroes) {
        const Ref<const KingdomInfo>& kingdom = GameFlow::Instance().Client().KingdomInfo();
        const int kingdomId = kingdom ? kingdom->id : 0;
        std::erase_if(heroes, [kingdomId](const Ref<HeroModel>& hero) {
            return !hero->IsReadable() || hero->HeroInfo().Kingdom != kingdomId;
        });
    };
    const auto send = [](const Ref<HeroModel>& hero, Callback<bool> onResponse) {
        GameFlow::Instance().NET_AssignWarlord(hero->Id(), std::move(onResponse));
    };
    // A full Refresh is needed, since this changes the portrait and name at the top as well as the
    // cells.
    ChooseHero(*this, FILTER_POWER, Owned(sameKingdom), Owned(send), Owned([this] { Refresh(); }));
}

void GeneralTitleUI::ChangeHero(const GeneralTitleCell& cell)
{
    using TextData::getClientText;
    // Presence in the map is what opens a title, just as in RefreshCells, so a vacant title can be
    // assigned too.
    if (Heroes().Titles().Contains(cell.TitleId)) {
        // Copied out so that the send callback holds a plain id and not the cell.
        const int titleId = cell.TitleId;
        const GeneralTitleInfo& title = GeneralTitleInfo::Get(titleId);
        // The warlord cannot be picked for a general's title. The id is read when the filter runs,
        // not when the cell was tapped.
        const auto notWarlord = [](HeroPicking::Heroes& heroes) {
            std::erase_if(heroes, [](const Ref<HeroModel>& hero) { return hero->Id() == Heroes().WarlordId(); });
        };
        const auto send = [titleId](const Ref<HeroModel>& hero, Callback<bool> onResponse) {
            GameFlow::Instance().NET_AssignGeneralTitle(hero->Id(), titleId, false, std::move(onResponse));
        };
        // Sorts by the attribute the title favours: Strength 0 and Intelligence 30 sorts by
        // intelligence, while a tie sorts by strength. The header cannot change here, so only the
        // cells are redrawn.
        ChooseHero(*this, title.Strength < title.Intelligence ? FILTER_INT : FILTER_STR, Owned(notWarlord), Owned(send),
                   Owned([this] { RefreshCells(); }));
        return;
    }
    UIHelper::RequireResearch(getClientText(Text::TitleLocked), getClientText(Text::TitleNeedsResearch),
                              [](Callback<> closed) { OpenResearchTree(ResearchTab::Hero, std::move(closed)); });
}

} // namespace velmor
