#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

/// The buttons that lead to the other features, each with a badge while something waits there.
class HomeMenu final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;

private:
    void UpdateNotifyActivity();
    void UpdateNotifyRecruit();
    void UpdateNotifyGuild();
    void UpdateNotifyMailBox();
    void UpdateNotifyFriends();
    void ShowGameGuide();
    void ShowInventory();
    void ShowRecruitHero();

    Node objNotifyMailBox{this, "objNotifyMailBox"};
    Node objNotifyRecruit{this, "objNotifyRecruit"};
    Node imgNotifyQuestDone{this, "imgNotifyQuestDone"};
    Node objNotifyEventReward{this, "objNotifyEventReward"};
    Node objNotifyGuild{this, "objNotifyGuild"};
    Node objNotifyFriends{this, "objNotifyFriends"};
    Button buttonGuide{this, "buttonGuide", &HomeMenu::ShowGameGuide};
    Button buttonInventory{this, "buttonInventory", &HomeMenu::ShowInventory};
    Button buttonRecruit{this, "buttonRecruit", &HomeMenu::ShowRecruitHero};

    struct Versions {
        ChangeWatch Activity, Inventory, Guild, Mail, MsgBox, News, Communication;
    } versions;
};

} // namespace velmor
