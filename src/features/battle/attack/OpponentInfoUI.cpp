/*
 * Shows another player's profile and starts what can be done from it: attack, scouting, a friend
 * request or mail. Show stores the rival first, since the attack rules, the shield timer and the
 * buttons all read from that. The level and guild rules switch the scout and attack buttons once
 * per Show, while the shield is followed by the timer and checked when attack is tapped. The
 * attack itself belongs to the opener, through the callback given to Show.
 */
#include "features/battle/attack/OpponentInfoUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/lookups/Glory.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "features/battle/scout/ScoutEnemyReportUI.h"
#include "features/home/research/ResearchCategoriesUI.h"
#include "features/social/mail/OpenMail.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/battle/BattleResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using TextData::getClientText;

// Level 3 itself may fight; levels 1 and 2 may not.
constexpr int LowestLevelToFight = 3;
// What a scout and an attack take, in turns.
constexpr int ScoutTurns = 3;
// Both numbers are just printed on the buttons here; the scout request doesn't carry them.
constexpr int AttackTurns = 10;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

bool ScoutingLocked()
{
    return Client().IsGameFeatureLocked(GameFeature::Scouting);
}

} // namespace

VELMOR_CONTROLLER(OpponentInfoUI);

void OpponentInfoUI::Show(Ref<IndexModel> opponentInfo, Callback<> attack)
{
    opponent = std::move(opponentInfo);
    onAttack = std::move(attack);
    const IndexModel& shown = *opponent;
    // Role name and user id are both made literal, so markup in them isn't read as formatting.
    opponentName.SetText(
        Format("{0}\n({1})", UIHelper::FixStringName(shown.RoleId()), RichText::Escape(shown.UserId())));
    const int level = DataHelper::GloryLevel(shown.Glory());
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(level);
    // A level without a title still shows its number, after an empty name.
    gloryLevel.SetText(Format("{0} ({1})", title ? title->Name : std::string(), level));
    const KingdomInfo* realm = KingdomInfo::Find(shown.KingdomId());
    kingdom.SetText(realm ? realm->Name : std::string());
    if (const HeroInfo* warlord = HeroInfo::Find(shown.Warlord())) {
        leaderName.SetText(UIHelper::HeroName(*warlord));
        leaderImage.SetSprite(UIHelper::GetHeroIcon(shown.Warlord()));
    }

    const bool guild = shown.GuildId() > 0;
    objGuild.SetActive(guild);
    if (guild) {
        guildIcon.SetSprite(UIHelper::GetGuildIcon(shown.GuildType()));
        guildName.SetText(Format("《{0}》", UIHelper::FixStringName(shown.GuildName())));
        UIHelper::SetGuildFunc(guildFunc, shown.GuildFunc());
    }
    costSpy.SetText(ToString(ScoutTurns));
    costAttack.SetText(ToString(AttackTurns));

    // Without an attack callback there is nothing to run, so the button is hidden and not merely
    // disabled.
    objBtnAtk.SetActive(static_cast<bool>(onAttack));
    ApplyAttackRules();
    // Must be set before RefreshTimer, which works out the time left from it.
    shieldTimeEnd = shown.ShieldTo();
    RefreshTimer();
    objAddFriend.SetActive(!Client().CommunicationData().IsFriend(shown.UserId()));
}

void OpponentInfoUI::ApplyAttackRules()
{
    const int myLevel = Client().GameModel().Level();
    const int myGuild = Client().CommunicationData().GuildId();
    const int theirLevel = DataHelper::GloryLevel(opponent->Glory());
    // Stays false for a player below the lowest level and for a guild mate. At most one of the
    // three notices is shown, the one for the first rule that fails.
    bool enabled = false;
    objRequireGloryLevel.SetActive(false);
    objRequireGloryLevel2.SetActive(myLevel < LowestLevelToFight);
    objSameGuild.SetActive(false);
    if (myLevel < LowestLevelToFight) {
        // Being in no guild doesn't make two players guild mates, hence the check for an id above
        // 0.
        enabled = false;
    } else if (myGuild > 0 && myGuild == opponent->GuildId()) {
        objSameGuild.SetActive(true);
    } else {
        // The rival must be level with the player or one above: at level 5 that allows 5 and 6,
        // but neither 4 nor 7.
        enabled = theirLevel == myLevel || theirLevel == myLevel + 1;
        objRequireGloryLevel.SetActive(!enabled);
    }
    objBtnSpy.SetEnableButton(enabled);
    objBtnAtk.SetEnableButton(enabled);
}

void OpponentInfoUI::OnUIActive()
{
    // Read again whenever the dialog becomes active, so the lock can go once the research is done.
    objLockSpy.SetActive(ScoutingLocked());
}

void OpponentInfoUI::OnUIRefresh()
{
    // Redraws when the server's time has changed, and stops after the shield has run out.
    if (runningTimer && preSec != Client().ServerNow())
        RefreshTimer();
}

void OpponentInfoUI::RefreshTimer()
{
    preSec = Client().ServerNow();
    const std::int64_t seconds = shieldTimeEnd - preSec;
    runningTimer = seconds > 0;
    objShield.SetActive(runningTimer);
    if (runningTimer)
        shieldTimer.SetText(UIHelper::RunningTimer(seconds));
}

void OpponentInfoUI::DoAttack()
{
    // A shield stops the attack with a message, though the button stays enabled. Once RefreshTimer
    // finds it over, the same tap goes through.
    if (runningTimer)
        return GameUI::Instance().ShowMessage(getClientText(Text::ShieldTitle), getClientText(Text::TargetShielded));
    onAttack();
}

void OpponentInfoUI::DoSpy()
{
    // A tap on locked scouting isn't wasted: it offers the way to the research. The offer is
    // cancelled through the callback given to the research tree.
    if (ScoutingLocked()) {
        GameUI::Instance().ShowMessageAction(
            getClientText(Text::ScoutingTitle), getClientText(Text::ScoutingLocked),
            [](MessageActionUI& offer) { offer.SetNameActions({getClientText(Text::GoToResearch)}); },
            [](MessageActionUI& offer, int) {
                OpenResearchTree(&ResearchCategoriesUI::Show, offer.Owned([&offer] { offer.Cancel(); }));
            });
        return;
    }
    GameFlow::Instance().NET_Scout(opponent->UserId(), Owned([](const ScoutResponse& reply) {
                                       const auto& reports = Client().BattleData().ScoutReports();
                                       // The reply brings the report's id, and the report itself
                                       // is read from the battle data. If it isn't there, nothing
                                       // opens.
                                       if (reply.Success() && reports.Contains(reply.ScoutId))
                                           OpenScoutReport(reports.Get(reply.ScoutId));
                                   }));
}

void OpponentInfoUI::AddFriend()
{
    GameFlow::Instance().NET_FriendRequest(
        opponent->UserId(), 1, Owned([](bool success) {
            // The player is told of a request that was sent; a failure shows no message here.
            if (success)
                GameUI::Instance().ShowMessage(getClientText(Text::Notice), getClientText(Text::FriendRequestSent));
        }));
}

void OpponentInfoUI::SendMessage()
{
    OpenMailComposer(opponent->UserId());
}

} // namespace velmor
