/*
 * Compares the player's warlord title with the next one. The dialog takes the player's level as
 * the warlord title id and fills one or two panels; each panel lists the warlord's own bonuses,
 * then sorts the generals' titles into a strength list and an intelligence list.
 */
#include "features/heroes/titles/GeneralTitleDetailUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "ui_common/heroes/HeroDisplay.h"

#include <algorithm>

namespace velmor {
namespace {

// The last title id that can be shown; at this level there is no next one to compare.
constexpr int TopWarlordTitle = 15;

std::string Plus(int value)
{
    return Format("+{0}", value);
}

} // namespace

VELMOR_CONTROLLER(GeneralTitleInfoCell);
VELMOR_CONTROLLER(GeneralTitleDetail);
VELMOR_CONTROLLER(GeneralTitleDetailUI);

void GeneralTitleInfoCell::ShowTitleInfo(const GeneralTitleInfo& info, int bonus) const
{
    titleName.SetText(info.Name);
    // A title counts as a strength title when its Strength is above zero, the same test that picks
    // its list. With a warlord bonus of 5 and Strength 20 the label reads +25; with Strength 0 and
    // Intelligence 12 it reads +17.
    bonusLeft.SetText(Plus(bonus + (info.Strength > 0 ? info.Strength : info.Intelligence)));
    bonusRight.SetText(Plus(bonus + info.Soldiers));
}

void GeneralTitleDetail::ShowWarlordTitle(int titleId)
{
    const WarlordTitleInfo& warlord = WarlordTitleInfo::Get(titleId);
    warlordName.SetText(warlord.Name);
    glory.SetText(StringHelper::FormatNumber(warlord.NeedGlory));
    bonusStr.SetText(Plus(warlord.Strength));
    bonusInt.SetText(Plus(warlord.Intelligence));
    bonusSoldiers.SetText(Plus(warlord.Soldiers));

    std::vector<const GeneralTitleInfo*> titles;
    for (const GeneralTitleInfo& title : GeneralTitleInfo::All())
        if (title.id != TopGeneralTitle)
            titles.push_back(&title);
    // Most soldiers first, then most strength. Titles equal in both, such as two intelligence
    // titles with Strength 0 and the same soldiers, keep their table order thanks to the stable
    // sort.
    std::ranges::stable_sort(titles, [](const GeneralTitleInfo* a, const GeneralTitleInfo* b) {
        return a->Soldiers != b->Soldiers ? a->Soldiers > b->Soldiers : a->Strength > b->Strength;
    });
    // Both lists are emptied first, because rows are only ever added below and a second call would
    // otherwise append to the old ones.
    templateStr.Resize(0);
    templateInt.Resize(0);
    for (const GeneralTitleInfo* title : titles)
        (title->Strength > 0 ? templateStr : templateInt).Add().ShowTitleInfo(*title, warlord.Bonus);
}

void GeneralTitleDetailUI::Show()
{
    const int level = GameFlow::Instance().Client().GameModel().Level();
    fromTitle->ShowWarlordTitle(level);
    // At level 14 the right panel shows title 15; at 15 the line and the panel are hidden, and
    // title 16 is never looked up.
    const bool hasNext = level < TopWarlordTitle;
    objLine.SetActive(hasNext);
    toTitle->GetNode().SetActive(hasNext);
    if (hasNext)
        toTitle->ShowWarlordTitle(level + 1);
}

} // namespace velmor
