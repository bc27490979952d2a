/*
 * Fills the player's card: identity, title, season, server time and VIP state. The parts refresh
 * at three rates: identity only on Redraw, title and season when the game model's version changes,
 * and clock and VIP once a second through Tick. Redraw runs all three, so nothing is left over
 * from before the home was covered.
 */
#include "features/home/screen/HomePlayerCard.h"

#include "base/Format.h"
#include "data/tables/world/SeasonInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "engine/widgets/RichText.h"
#include "features/home/profile/SystemUI.h"
#include "features/home/season/SeasonInfoUI.h"
#include "features/shop/vip/OpenVip.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/vip/VipLevelText.h"

namespace velmor {
VELMOR_CONTROLLER(HomePlayerCard);

void HomePlayerCard::Redraw()
{
    // Nothing else calls this, so a new name or avatar appears at the next Redraw.
    ShowIdentity();
    versionGame.Reset();
    RefreshChanged();
    Tick();
}

void HomePlayerCard::RefreshChanged()
{
    const GameModel& game = Client().GameModel();
    // Runs every frame, so it leaves before any text is formatted when the version is the same.
    if (!versionGame.Changed(game.Version()))
        return;
    // A level that the title table lacks has neither a title nor a number worth showing.
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(game.Level());
    warlordTitle.SetText(title ? Format("{0} ({1})", title->Name, game.Level()) : std::string(UIHelper::UnknownMark));
    // A season that the table lacks reads as unknown, as the season dialog does.
    const bool knownSeason = SeasonInfo::Find(game.Season()) != nullptr;
    // Exactly one of the icon and the mark is active. Both are set each time, since the season may
    // go from unknown to known or back.
    iconSeason.SetActive(knownSeason);
    unknownSeason.SetActive(!knownSeason);
    if (knownSeason)
        iconSeason.SetSprite(VelmorAssets::GetSeasonIcon(game.Season()));
    else
        unknownSeason.SetText(UIHelper::UnknownMark);
}

void HomePlayerCard::Tick()
{
    ShowServerTime();
    UpdateVip();
}

void HomePlayerCard::ShowIdentity()
{
    const IndexModel& player = Client().IndexModel();
    playerAvatar.SetSprite(UIHelper::GetHeroIcon(Client().UserHeroes().WarlordId()));
    playerName.SetText(UIHelper::FixStringName(player.RoleId()));
    // Escaping keeps characters in the id from being read as rich text markup.
    playerId.SetText(Format("({0})", RichText::Escape(player.UserId())));
}

void HomePlayerCard::ShowServerTime()
{
    // Minutes and seconds are padded to two digits, the hour is not: 9, 5 and 7 read 9:05:07.
    serverTime.SetText(Format("{0}:{1:00}:{2:00}", Client().Hour(), Client().Minute(), Client().Second()));
}

void HomePlayerCard::UpdateVip()
{
    const PackVipInfo& vip = Client().GameModel().VipInfo();
    // Worked out every second because VIP runs out by the clock, with no new model version needed.
    // In the second of the expiry itself it already counts as inactive, and the badge turns grey.
    const bool active = vip.ExpiredAt() > Client().ServerNow();
    vipLevel.SetText(UIHelper::VipLevelText(vip, active));
    vipImage.SetGrey(!active);
}

void HomePlayerCard::ShowSystem()
{
    OpenDialog<SystemUI>("UI/SystemUI");
}

void HomePlayerCard::ShowSeasonInfo()
{
    OpenDialog<SeasonInfoUI>("UI/SeasonInfoUI");
}

void HomePlayerCard::ShowVip()
{
    OpenVip();
}

} // namespace velmor
