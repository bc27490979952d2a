/*
 * Manages the quest window: it opens a starting tab, sets up each tab page when it is made, and
 * keeps the badges in step with the quest lines. OnUIRefresh compares version numbers and calls an
 * UpdateNotify method only for what has changed. The timed tabs also ask ShouldReload here, which
 * remembers the guild last seen, so that call changes state. Closing the window cleans the made
 * tabs and forgets that guild.
 */
#include "features/events/quests/QuestUI.h"

#include "app/GameFlow.h"
#include "data/ids/ItemId.h"
#include "data/tables/quests/QuestInfo.h"
#include "features/events/quests/OpenQuests.h"
#include "features/events/quests/QuestTab.h"
#include "features/events/quests/QuestTabTimeLimit.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/social/CommunicationModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

const QuestLineModel& LineOf(int lineId)
{
    return Client().Activity().QuestLines().Line(lineId);
}

int CurrentChapter()
{
    return Client().Activity().CurrentChapterQuestId();
}

} // namespace

VELMOR_CONTROLLER(QuestUI);

void OpenQuests(Callback<> onClosed)
{
    OpenDialog<QuestUI>("UI/QuestUI", GameUI::Instance().Owned([](QuestUI& window) { window.Show(); }),
                        std::move(onClosed));
}

// The tab is told apart by its address. Both timed pages are the same class and spend the same
// reset item; only the price and the quest line differ.
void QuestUI::OnTabMade(const Tab& tab, UIGroup& group)
{
    group.GetNode().Get<QuestTab>().SetWindow(*this);
    if (&tab == &timeLimit)
        group.GetNode().Get<QuestTabTimeLimit>().Init(PriceId::RefreshLimitedQuests, ItemId::QuestReset,
                                                      QuestLineId::TimeLimited);
    else if (&tab == &guild)
        group.GetNode().Get<QuestTabTimeLimit>().Init(PriceId::RefreshGuildQuests, ItemId::QuestReset,
                                                      QuestLineId::GuildTimeLimited);
}

void QuestUI::Show()
{
    versions = {};
    // A chapter id above 0 means a chapter is running and opens its tab; otherwise the main line
    // comes first.
    ShowTab(CurrentChapter() > 0 ? newBie : main);
    UpdateNotifyNewBie();
    UpdateNotifyMain();
    UpdateNotifyGoal();
    UpdateNotifyDaily();
    UpdateNotifyTimeLimit();
    UpdateNotifyGuild();
}

void QuestUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    // A tab that was never opened has no group and is skipped.
    for (const Tab* tab : {&newBie, &main, &daily, &achievement, &timeLimit, &guild})
        if (UIGroup* group = tab->Group())
            group->GetNode().Get<QuestTab>().Clean();
    // With the id back at 0, a guild member's first ShouldReload for the guild line after
    // reopening returns true, even if the guild is the same.
    guildId = 0;
}

// Changed both compares and records, so each watch must be asked once per pass and its badge
// updated at once when it answers yes.
void QuestUI::OnUIRefresh()
{
    if (versions.Main.Changed(LineOf(QuestLineId::Main).Version()))
        UpdateNotifyMain();
    if (versions.Goal.Changed(LineOf(QuestLineId::Goal).Version()))
        UpdateNotifyGoal();
    if (versions.Daily.Changed(LineOf(QuestLineId::Daily).Version()))
        UpdateNotifyDaily();
    if (versions.TimeLimit.Changed(LineOf(QuestLineId::TimeLimited).Version()))
        UpdateNotifyTimeLimit();
    // Stored before the test below, so that the || cannot skip this watch and leave the guild
    // change to be reported again on the next pass.
    const bool guildChanged = versions.GuildId.Changed(Client().CommunicationData().GuildId());
    if (versions.Guild.Changed(LineOf(QuestLineId::GuildTimeLimited).Version()) || guildChanged)
        UpdateNotifyGuild();
    // The chapters may also end, or move on, by the server's word alone.
    const bool chapterMoved = versions.Chapter.Changed(CurrentChapter());
    // The check for a chapter of at least 1 comes before LineOf, so no line is looked up for an id
    // that means no chapter.
    if (chapterMoved || (CurrentChapter() >= 1 && versions.NewBie.Changed(LineOf(CurrentChapter()).Version())))
        UpdateNotifyNewBie();
}

void QuestUI::UpdateNotifyNewBie()
{
    const int chapter = CurrentChapter();
    // The tab's selector is hidden once the chapters are over. If it was the selected one, the
    // window moves to the main tab so the player is not left on a page without a selector.
    if (chapter < 1) {
        objNotifyNewBie.SetActive(false);
        newBie.Selector.SetActive(false);
        if (newBie.Selector.IsOn())
            ShowTab(main);
        return;
    }
    newBie.Selector.SetActive(true);
    const QuestLineModel& line = LineOf(chapter);
    // Called only to record the version: this method also runs from Show and after a chapter
    // reward, and OnUIRefresh need not repeat the work for the same version.
    versions.NewBie.Changed(line.Version());
    // With no quest left, it is the chapter's own reward that waits.
    objNotifyNewBie.SetActive(line.CheckGotQuestDone() || !line.HasQuests());
}

void QuestUI::UpdateNotifyMain()
{
    objNotifyMain.SetActive(LineOf(QuestLineId::Main).CheckGotQuestDone());
}

void QuestUI::UpdateNotifyGoal()
{
    objNotifyGoal.SetActive(LineOf(QuestLineId::Goal).CheckGotQuestDone());
}

// Two separate things light this badge: a finished daily quest or a waiting daily chest.
void QuestUI::UpdateNotifyDaily()
{
    objNotifyDaily.SetActive(LineOf(QuestLineId::Daily).CheckGotQuestDone() || Client().IsDailyChestWaiting());
}

// The badge is off when the line's quests are all finished or the caller passes false. The waiting
// property is set either way: a busy line with quests left shows its badge with waiting true, a
// free one with waiting false.
void QuestUI::UpdateNotifyDelay(int line, const Node& badge, bool shown) const
{
    badge.SetActive(shown && !Client().IsFinishedDelayQuests(line));
    // A line that is busy waits; one that is free has a quest to start.
    badge.SetProperty("waiting", !Client().IsDelayQuestAvailable(line));
}

void QuestUI::UpdateNotifyTimeLimit()
{
    UpdateNotifyDelay(QuestLineId::TimeLimited, imageNotifyTimeLimit, true);
}

void QuestUI::UpdateNotifyGuild()
{
    // A guild id of 0 means no guild, and the badge stays off.
    UpdateNotifyDelay(QuestLineId::GuildTimeLimited, imageNotifyGuild, Client().CommunicationData().GuildId() > 0);
}

void QuestUI::ShowGiftRewards(int questId) const
{
    if (const QuestInfo* info = QuestInfo::Find(questId))
        GameUI::Instance().ShowGiftRewards(info->Reward);
}

// A null gift shows nothing, so callers can hand on a reply's gift without checking it.
void QuestUI::ShowRewards(const Ref<GiftPack>& gift) const
{
    if (gift)
        GameUI::Instance().ShowGiftRewards(gift);
}

// A guild change is reported once, because the new id is stored before returning true; later calls
// fall through to the version check. Lines other than the two timed ones get false.
bool QuestUI::ShouldReload(int version, int questLine)
{
    if (questLine == QuestLineId::GuildTimeLimited) {
        if (const int current = Client().CommunicationData().GuildId(); current != guildId) {
            guildId = current;
            return true;
        }
    } else if (questLine != QuestLineId::TimeLimited) {
        return false;
    }
    return version != LineOf(questLine).Version();
}

} // namespace velmor
