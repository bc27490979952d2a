#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

#include <vector>

namespace velmor {

class IndexModel;

/// The buttons that lead to the other features, each with a badge while something waits there.
class HomeMenu final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;

    /// The side buttons and the dock, which the map lies under; the map shows between the buttons.
    std::vector<Rect> Covers() const;

    /// The rivals around the player have arrived.
    Callback<const std::vector<Ref<IndexModel>>&> OnShowFighting;

private:
    void UpdateNotifyActivity();
    void UpdateNotifyRecruit();
    void UpdateNotifyGuild();
    void UpdateNotifyMailBox();
    void UpdateNotifyFriends();
    void ShowGameGuide();
    void ShowMail();
    void ShowListHeroes();
    void ShowManagement();
    void ShowFighting();
    void ShowInventory();
    void ShowShopWindow();
    void ShowRewardEvents();
    void ShowRecruitHero();
    void ShowGuild();
    void ShowActivity();
    void ShowFriends();
    void ShowQuest();

    Node dock{this, "dock"};
    // The dock's buttons rise above it.
    Node mainRow{this, "mainRow"};
    Node objNotifyMailBox{this, "objNotifyMailBox"};
    Node objNotifyRecruit{this, "objNotifyRecruit"};
    Node imgNotifyQuestDone{this, "imgNotifyQuestDone"};
    Node objNotifyEventReward{this, "objNotifyEventReward"};
    Node objNotifyGuild{this, "objNotifyGuild"};
    Node objNotifyFriends{this, "objNotifyFriends"};
    Button buttonGuide{this, "buttonGuide", &HomeMenu::ShowGameGuide};
    Button buttonMail{this, "buttonMail", &HomeMenu::ShowMail};
    Button buttonHeroes{this, "buttonHeroes", &HomeMenu::ShowListHeroes};
    Button buttonTitles{this, "buttonTitles", &HomeMenu::ShowManagement};
    Button buttonFighting{this, "buttonFighting", &HomeMenu::ShowFighting};
    Button buttonInventory{this, "buttonInventory", &HomeMenu::ShowInventory};
    Button buttonRecruit{this, "buttonRecruit", &HomeMenu::ShowRecruitHero};
    Button buttonShop{this, "buttonShop", &HomeMenu::ShowShopWindow};
    Button buttonEvents{this, "buttonEvents", &HomeMenu::ShowRewardEvents};
    Button buttonGuild{this, "buttonGuild", &HomeMenu::ShowGuild};
    Button buttonActivity{this, "buttonActivity", &HomeMenu::ShowActivity};
    Button buttonFriends{this, "buttonFriends", &HomeMenu::ShowFriends};
    Button buttonQuests{this, "buttonQuests", &HomeMenu::ShowQuest};

    struct Versions {
        ChangeWatch Activity, Inventory, Guild, Mail, MsgBox, News, Communication;
    } versions;
};

} // namespace velmor
