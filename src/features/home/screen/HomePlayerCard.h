/*
 * Declares the player's card, whose widgets are bound to scene nodes by path. Its data is read
 * from the client model at each refresh, so the only state kept here is the game version last
 * drawn.
 */
#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

/// Who the player is, and what season and time it is in the realm.
class HomePlayerCard final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;
    void Tick() override;

private:
    void ShowIdentity();
    void ShowServerTime();
    // Belongs to the once-a-second work, since whether VIP is active depends on the server time.
    void UpdateVip();
    void ShowSystem();
    void ShowSeasonInfo();
    void ShowVip();

    Image playerAvatar{this, "avatar.picture"};
    Label playerName{this, "playerName"};
    Label playerId{this, "playerId"};
    Label warlordTitle{this, "warlordTitle"};
    Label vipLevel{this, "vipLevel"};
    Image vipImage{this, "vipImage"};
    Image iconSeason{this, "iconSeason"};
    // Takes the place of iconSeason when the season table has no entry.
    Label unknownSeason{this, "unknownSeason"};
    Label serverTime{this, "serverTime"};
    Button buttonSystem{this, "buttonSystem", &HomePlayerCard::ShowSystem};
    Button buttonVip{this, "buttonVip", &HomePlayerCard::ShowVip};
    Button buttonSeason{this, "buttonSeason", &HomePlayerCard::ShowSeasonInfo};
    // Covers the title and the season; the clock, VIP and identity do not wait for it.
    ChangeWatch versionGame;
};

} // namespace velmor
