#pragma once

#include "base/Ref.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class GiftPack;

/// The quest book: the chapters, the main line, the day's quests, the achievements and the two timed lines, each on
/// its tab with a badge while something waits there.
class QuestUI final : public TabbedDialog {
public:
    void Show();

    void UpdateNotifyNewBie();
    void UpdateNotifyMain();
    void UpdateNotifyGoal();
    void UpdateNotifyDaily();
    void UpdateNotifyTimeLimit();
    void UpdateNotifyGuild();

    /// The tables' rewards of a quest.
    void ShowGiftRewards(int questId) const;
    void ShowRewards(const Ref<GiftPack>& gift) const;

    /// Whether a timed line has moved since `version`; the guild's line also when the player's guild has changed.
    bool ShouldReload(int version, int questLine);

    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void OnTabMade(const Tab& tab, UIGroup& group) override;
    void UpdateNotifyDelay(int line, const Node& badge, bool shown) const;

    Tab newBie{this, "toggleNewBie", "pageNewBie", Text::QuestChaptersTab};
    Tab main{this, "toggleMain", "pageMain", Text::QuestMainTab};
    Tab daily{this, "toggleDaily", "pageDaily", Text::QuestDailyTab};
    Tab achievement{this, "toggleAchievement", "pageGoal", Text::QuestGoalTab};
    Tab timeLimit{this, "toggleTimeLimit", "pageTimeLimit", Text::QuestTimeLimitTab};
    Tab guild{this, "toggleGuild", "pageGuild", Text::QuestGuildTab};

    Node objNotifyNewBie{this, "objNotifyNewBie"};
    Node objNotifyMain{this, "objNotifyMain"};
    Node objNotifyGoal{this, "objNotifyGoal"};
    Node objNotifyDaily{this, "objNotifyDaily"};
    Node imageNotifyTimeLimit{this, "imageNotifyTimeLimit"};
    Node imageNotifyGuild{this, "imageNotifyGuild"};

    struct Versions {
        ChangeWatch Chapter, NewBie, Main, Goal, Daily, TimeLimit, Guild, GuildId;
    } versions;
    int guildId = 0;
};

} // namespace velmor
