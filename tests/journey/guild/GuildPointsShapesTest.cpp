/*
 * Opens the guild points windows one after another on the display given by the parameter, checks
 * the layout of each before picturing it, and closes those that would cover the next button.
 */
#include "base/Format.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

/// Donations, their ranking, research and the shop, in both languages and on each shape, tidy and pictured.
class GuildPointsShapes : public Journey, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        // The display's name is part of the path, so pictures from different shapes do not
        // overwrite one another.
        ui.ShotWhenStill(Format("guild/{0}-{1}", screen, GetParam().Name));
    }
};

TEST_P(GuildPointsShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    EnterHome();
    ui.Tap("HomeMenu/buttonGuild");
    WaitForState(GameState::Guild);
    ui.WaitFor("GuildSceneUI/tabGuild");
    TapToOpen("GuildSceneUI/buttonContribute", "GuildDonateUI");
    Shoot("donate");
    TapToOpen("GuildDonateUI/buttonRank", "GuildMembersDonateUI");
    Shoot("donate-ranking");
    // The ranking was opened from the donations, so it is left first.
    TapToLeave("GuildMembersDonateUI");
    TapToLeave("GuildDonateUI");
    TapToOpen("GuildSceneUI/buttonResearch", "LMResearchUI");
    Shoot("research");
    TapToLeave("LMResearchUI");
    TapToOpen("GuildSceneUI/buttonShop", "LMShopUI");
    Shoot("shop");
    TapToOpen("LMShopUI/ArenaShopCell[0]/buttonBuy", "BuyShopItemUI");
    Shoot("shop-buy");
}

INSTANTIATE_TEST_SUITE_P(Displays, GuildPointsShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
