/*
 * Fills a dialog with what a hero still holds and passes the player's consent to the opener's
 * callback. Show keeps the hero and the callback for the later tap, so it has to run before
 * Confirm. The helpers word each holding, falling back to a common "none" text.
 */
#include "ui_common/heroes/HeroRemovePropertiesUI.h"

#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/CastleName.h"

namespace velmor {
namespace {

using TextData::getClientText;

constexpr float RefusalWidth = 650;

std::string Holding(bool holds)
{
    return getClientText(holds ? Text::HoldingYes : Text::HoldingNone);
}

std::string TitleOf(const HeroModel& hero)
{
    // Title ids start at 1; a lower one means no title and is not looked up.
    return hero.Title() < 1 ? Holding(false) : GeneralTitleInfo::Get(hero.Title()).Name;
}

std::string PostOf(const HeroModel& hero)
{
    const PackFunc& post = hero.Func();
    if (post.FuncId() < 1)
        return Holding(false);
    // The post's name with its castle in capitals, in the form "Post (CASTLE)".
    return Format("{0} ({1})", FuncInfo::Get(post.FuncId()).Name,
                  Unicode::ToUpper(UIHelper::CastleName(post.CastleId())));
}

} // namespace

VELMOR_CONTROLLER(HeroRemovePropertiesUI);

void HeroRemovePropertiesUI::Show(Ref<HeroModel> holder, Callback<> confirm)
{
    hero = std::move(holder);
    onConfirm = std::move(confirm);
    heroDetail->ShowHero(*hero);
    textConfirm.SetText(getClientText(Text::ConfirmReleaseHero, UIHelper::HeroName(hero->HeroInfo())));
    // The arguments fill the text in a fixed order: properties, title, post, defence. The first is
    // negated because the model tells whether the hero has none.
    textProperties.SetText(getClientText(Text::HeroHoldings, Holding(!hero->IsNoProperties()), TitleOf(*hero),
                                         PostOf(*hero),
                                         Holding(PlayerSession::Current().Client().IsHeroInDefense(hero->Id()))));
}

void HeroRemovePropertiesUI::Confirm()
{
    // Checked at the tap and not in Show, so the holdings can still be read. The holder of the top
    // title gets the refusal, the callback is not run and the dialog stays open.
    if (hero->Title() == TopGeneralTitle)
        GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::CannotReleaseTopTitle),
                                       TextAlignment::Left, RefusalWidth);
    else
        onConfirm();
}

} // namespace velmor
