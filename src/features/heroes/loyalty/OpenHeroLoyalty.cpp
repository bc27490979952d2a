/*
 * Opens the loyalty and retirement dialogs and wires their buttons. For loyalty the request is
 * sent from here; for retirement the opener's callback gets the dialog and does the rest. Both
 * dialogs are filled by a lambda that holds its own reference to the hero.
 */
#include "features/heroes/loyalty/OpenHeroLoyalty.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/heroes/loyalty/HeroIncLoyalUI.h"
#include "features/heroes/loyalty/HeroRetireUI.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenHeroIncLoyal(Ref<HeroModel> hero, Callback<> onRaised)
{
    using TextData::getClientText;
    if (hero->Loyal() >= DataHelper::MaxLoyalty) {
        GameUI::Instance().ShowMessage(getClientText(Text::LoyaltyTitle), getClientText(Text::LoyaltyAtMost));
        return;
    }
    // Both prices are fixed at opening, so the amount shown is the amount used when a button is
    // pressed.
    const int cash = DataHelper::CostCashIncHeroLoyal(hero->Loyal());
    const int gold = DataHelper::CostGoldIncHeroLoyal(hero->Loyal());
    const auto fill = [hero, cash, gold, onRaised](HeroIncLoyalUI& dialog) {
        // Shared by both choices: the cash button passes its price and the gold button passes 0.
        const auto send = [hero, onRaised, &dialog](int paid) {
            GameFlow::Instance().NET_GainHeroLoyal(paid, hero->Id(), dialog.Owned([onRaised, &dialog](bool ok) {
                // On refusal the dialog stays open and onRaised doesn't run.
                if (!ok)
                    return;
                dialog.Close();
                onRaised();
            }));
        };
        const auto payGold = [send, gold] {
            // The balance is read at the press, so gold gained or spent while the dialog was open
            // counts.
            if (UIHelper::CheckRequireGold(gold, GameFlow::Instance().Client().RealGold()))
                send(0);
        };
        dialog.Show(cash, gold, dialog.Owned([send, cash] { send(cash); }), dialog.Owned(payGold));
    };
    OpenDialog<HeroIncLoyalUI>("UI/HeroIncLoyalUI", GameUI::Instance().Owned(fill));
}

void OpenHeroRetire(Ref<HeroModel> hero, Callback<HeroRetireUI&> onRetire, Callback<> onClosed)
{
    const auto fill = [hero, onRetire](HeroRetireUI& dialog) {
        dialog.Show(hero, dialog.Owned([onRetire, &dialog] { onRetire(dialog); }));
    };
    OpenDialog<HeroRetireUI>("UI/HeroRetireUI", GameUI::Instance().Owned(fill), std::move(onClosed));
}

} // namespace velmor
