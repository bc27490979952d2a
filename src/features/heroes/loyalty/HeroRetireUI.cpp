/*
 * Previews what a hero's retirement returns and passes the decision to the opener's callback.
 * Stripping the hero of its duties goes through a second dialog, which sends its own request. Show
 * must come first, as both buttons use what it stores.
 */
#include "features/heroes/loyalty/HeroRetireUI.h"

#include "app/GameFlow.h"
#include "data/lookups/Calendar.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/heroes/HeroRemovePropertiesUI.h"

#include <algorithm>

namespace velmor {
namespace {

/// Older heroes say the layout's own line.
constexpr int LastAgeOfService = 69;

} // namespace

VELMOR_CONTROLLER(HeroRetireUI);

void HeroRetireUI::Show(Ref<HeroModel> hero, Callback<> onRetire)
{
    shown = std::move(hero);
    onRetireChosen = std::move(onRetire);
    heroName.SetText(UIHelper::HeroName(shown->HeroInfo()));
    heroDetail->ShowHero(*shown);

    const OrderedMap<int, int> rewards = DataHelper::HeroRetireRewards(*shown);
    // Copied into a vector to be sorted by item id, which fixes the order of the cells.
    std::vector<std::pair<int, int>> sorted(rewards.begin(), rewards.end());
    std::ranges::sort(sorted);
    // Drops the cells of an earlier Show; the loop only adds.
    itemSample.Resize(0);
    for (const auto& [itemId, count] : sorted)
        itemSample.Add().ShowItem(itemId, count, count == 0);

    // The hero's age is reckoned from the server's clock, not the device's.
    const int64_t now = GameFlow::Instance().Client().ServerNow();
    if (shown->AgeByYear(DataHelper::findCurYear(now)) <= LastAgeOfService)
        heroTalk.SetText(TextData::getClientText(Text::RetireTooYoung));
}

void HeroRetireUI::Confirm()
{
    onRetireChosen();
}

void HeroRetireUI::ShowRemove()
{
    // The callbacks hold their own reference, so they keep to this hero even if the dialog is
    // later shown for another.
    const Ref<HeroModel> hero = shown;
    const auto fill = [hero](HeroRemovePropertiesUI& dialog) {
        dialog.Show(hero, dialog.Owned([hero, &dialog] {
            GameFlow::Instance().NET_FastUnassignHero(hero->Id(), dialog.Owned([&dialog](bool ok) {
                // A refused request leaves the dialog open for another try.
                if (ok)
                    dialog.Close();
            }));
        }));
    };
    OpenDialog<HeroRemovePropertiesUI>("UI/HeroRemovePropertiesUI", GameUI::Instance().Owned(fill));
}

} // namespace velmor
