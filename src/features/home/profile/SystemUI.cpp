/*
 * Fills the profile dialog from the client's models and passes the player's choices on to the
 * account, sound and notification services. OnUIStart draws the rank, kingdom, switches and
 * rewards once, while the leader is drawn in OnUIActive, because it can change while another
 * dialog is in front. The dialog keeps no copy of what it shows: the draw methods read the models
 * and services anew, and the toggles write straight to those services.
 */
#include "features/home/profile/SystemUI.h"

#include "app/GameFlow.h"
#include "app/account/AccountActions.h"
#include "app/account/Notice.h"
#include "app/guide/GameGuideUI.h"
#include "app/notifications/LocalNotifications.h"
#include "app/notifications/NotiSettingsUI.h"
#include "app/sound/SoundScheduler.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "features/heroes/titles/OpenTitles.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

namespace {

// From this level on the bar is full and no next title is looked up.
constexpr int TopLevel = 15;
constexpr float GloryHelpWidth = 1000;

} // namespace

VELMOR_CONTROLLER(SystemUI);

void SystemUI::OnCreate()
{
    // These four go straight to AccountActions; the other buttons name a method of this class
    // where they are declared.
    buttonChangePassword.OnClick().Add(AccountActions::ChangePassword);
    buttonShare.OnClick().Add(AccountActions::ShareOnFacebook);
    buttonReset.OnClick().Add(AccountActions::ResetAccount);
    buttonLogOut.OnClick().Add(AccountActions::LogOut);
}

void SystemUI::OnUIStart()
{
    const ClientModel& client = GameFlow::Instance().Client();
    ShowRank(client);
    ShowKingdom(client);
    ShowSwitches();
    RefreshRewards();
    GameFlow::Instance().CheckPlayContextTutorial(ContextTutorial::Profile);
}

void SystemUI::OnUIActive()
{
    // A dialog opened from here may have appointed another leader. After a logout there is none.
    GameFlow& flow = GameFlow::Instance();
    const int warlordId = flow.Client().UserHeroes().WarlordId();
    // Three outcomes: a known hero is shown, an unknown one gets the unknown mark once the role is
    // loaded, and before that the widgets keep what they had.
    if (const HeroInfo* hero = HeroInfo::Find(warlordId)) {
        leader.SetSprite(UIHelper::GetHeroIcon(hero->id));
        leaderName.SetText(UIHelper::HeroName(*hero));
    } else if (flow.Player().IsRoleLoaded) {
        // A leader whom the tables do not know, or none at all.
        leader.SetSprite(warlordId > 0 ? UIHelper::GetHeroIcon(warlordId) : Sprite());
        leaderName.SetText(UIHelper::UnknownMark);
    }
}

void SystemUI::ShowRank(const ClientModel& client)
{
    const int level = client.GameModel().Level();
    const std::int64_t glory = client.GameModel().Glory();
    const WarlordTitleInfo* known = WarlordTitleInfo::Find(level);
    if (!known) {
        // No title and no threshold to measure the glory against.
        warlordTitle.SetText(UIHelper::UnknownMark);
        roleLevel.SetText(UIHelper::UnknownMark);
        // Negative glory is shown as 0.
        roleGlory.SetText(StringHelper::FormatNumber(std::max<std::int64_t>(glory, 0)));
        expBar.SetValue(0);
        return;
    }
    const WarlordTitleInfo& title = *known;
    warlordTitle.SetText(UIHelper::Colored(Format("<b>{0}</b>", title.Name), TextColor::WarlordTitle));
    roleLevel.SetText(ToString(level));

    // This has to come before the lookup of level + 1, which would otherwise ask for a title
    // beyond the top one.
    if (level >= TopLevel) {
        roleGlory.SetText(StringHelper::FormatNumber(glory));
        expBar.SetValue(1);
        return;
    }
    // Glory below the title's own threshold is none gathered towards the next.
    const std::int64_t gathered = std::max<std::int64_t>(glory - title.NeedGlory, 0);
    // With thresholds of 1000 for this title and 1500 for the next, a glory of 1200 gives 200/500
    // and a bar at 0.4; a glory of 900 gives 0/500.
    const int span = WarlordTitleInfo::Get(level + 1).NeedGlory - title.NeedGlory;
    roleGlory.SetText(Format("{0}/{1}", gathered, span));
    // The cast keeps the fraction: dividing the integers would leave the bar at 0 until the span
    // is full.
    expBar.SetValue(static_cast<double>(gathered) / span);
}

void SystemUI::ShowKingdom(const ClientModel& client)
{
    const KingdomInfo& kingdom = *client.KingdomInfo();
    kingdomIcon.SetSprite(UIHelper::GetKingdomIcon(kingdom.id));
    kingdomName.SetText(kingdom.Name);
    kingomEffect.SetText(kingdom.BonusDescription);
}

// The toggles are set silently, so that showing the stored state does not run the handlers that
// write it.
void SystemUI::ShowSwitches()
{
    const GameFlow& flow = GameFlow::Instance();
    toggleMusic.SetOnSilently(flow.Sound().MusicOn());
    toggleSound.SetOnSilently(flow.Sound().SfxOn());
    toggleNoti.SetOnSilently(flow.Notifications().NotiOn());
}

void SystemUI::RefreshRewards()
{
    const GameModel& game = GameFlow::Instance().Client().GameModel();
    // Each mark goes away only when its account is there and no reward for it is waiting. The
    // warning below ignores the rewards and stays until both accounts are there.
    objRewardEmail.SetActive(game.CanReceiveGGReward() || !game.HasGG());
    objRewardFB.SetActive(game.CanReceiveFBReward() || !game.HasFB());
    objWarningText.SetActive(!game.HasGG() || !game.HasFB());
}

void SystemUI::ToggleMusic(bool on)
{
    GameFlow::Instance().Sound().ToggleMusic(on);
}

void SystemUI::ToggleSoundfx(bool on)
{
    GameFlow::Instance().Sound().ToggleSfx(on);
}

void SystemUI::ToggleNoti(bool on)
{
    LocalNotifications& notifications = GameFlow::Instance().Notifications();
    // Switching on needs initialized notifications. Without them the toggle is put back silently,
    // a notice is shown and the setting stays as it was; switching off goes through in either
    // case.
    if (on && !notifications.IsInitializedNoti()) {
        toggleNoti.SetOnSilently(false);
        ShowNotice(Text::ServiceUnavailable);
    } else {
        notifications.SetNotiOn(on);
    }
}

void SystemUI::ShowNotiSettings()
{
    // The dialog is handed the settings when it opens, and they are saved by the callback that
    // runs when it closes.
    OpenDialog<NotiSettingsUI>(
        "UI/NotiSettingsUI",
        [](NotiSettingsUI& dialog) { dialog.Show(GameFlow::Instance().Notifications().Settings()); },
        [] { GameFlow::Instance().Notifications().SaveNotiSettings(); });
}

void SystemUI::ShowAssignTitle()
{
    OpenGeneralTitles();
}

void SystemUI::ShowHelp()
{
    OpenDialog<GameGuideUI>("UI/GameGuideUI");
}

void SystemUI::ShowGloryHelpInfo()
{
    // The guide text is chosen by the node's gloryHelpId property, not in code.
    GameUI::Instance().ShowInfo(TextData::getClientText(Text::GuideTitle),
                                TextData::getGuideText(Property<int>("gloryHelpId")), TextAlignment::Left,
                                GloryHelpWidth);
}

void SystemUI::LinkGoogle()
{
    // RefreshRewards is passed as the callback, so that the marks and the warning follow the model
    // after the account is linked.
    AccountActions::LinkGoogle(Owned(&SystemUI::RefreshRewards));
}

void SystemUI::LinkFacebook()
{
    AccountActions::LinkFacebook(Owned(&SystemUI::RefreshRewards));
}

} // namespace velmor
