/*
 * Draws one side of a war's ranking at a time out of a cache that belongs to the opener. Show
 * keeps the opener's references and draws the player's side; switching tabs draws the other side's
 * cached list at once and then pulls it, and the reply goes through KeepTopReply into the cache
 * before the table is drawn again. Cache and data source are plain pointers, so the tab and reply
 * handlers look at sourceLife before they touch either.
 */
#include "features/war/panels/GuildWarTopUI.h"

#include "features/war/source/GuildWarBattleDataSource.h"
#include "state/models/guild/GuildMember.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarResponses.h"
#include "ui_common/war/GuildWarTopRow.h"

namespace velmor {

VELMOR_CONTROLLER(GuildWarTopUI);

void KeepTopReply(WarTopCache& cache, int sideId, const LmcPullTopResponse& reply)
{
    int& version = cache.Versions[sideId];
    // With version 3 cached, an empty reply of version 3 leaves the list alone, while an empty
    // reply of version 4 replaces it with nothing. The test needs the old number, so it has to
    // come before the assignment below, which writes through the reference into the cache.
    if (!reply.TopData.empty() || reply.Version != version)
        cache.Lists[sideId] = reply.TopData;
    version = reply.Version;
}

void GuildWarTopUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listMembers.size()); },
                            .fillRow =
                                [this](int row) {
                                    table.Dequeue<GuildWarTopRow>().Show(row,
                                                                         *listMembers.at(static_cast<size_t>(row)));
                                }});
    toogleMyGuild.OnChanged().Add(Owned([this](bool on) { OnTabChanged(toogleMyGuild, on); }));
    toggleEnemyGuild.OnChanged().Add(Owned([this](bool on) { OnTabChanged(toggleEnemyGuild, on); }));
}

int GuildWarTopUI::MyGuildId() const
{
    return isTeamA ? battleData->TeamA() : battleData->TeamB();
}

int GuildWarTopUI::EnemyGuildId() const
{
    return isTeamA ? battleData->TeamB() : battleData->TeamA();
}

void GuildWarTopUI::Show(bool playerIsTeamA, int roomId, Ref<GuildWarMapModel> map, GuildWarBattleDataSource& source,
                         Lifetime life, WarTopCache& topCache)
{
    isTeamA = playerIsTeamA;
    battleId = roomId;
    battleData = std::move(map);
    dataSource = &source;
    sourceLife = std::move(life);
    cache = &topCache;
    ShowSide(MyGuildId());
    // A toggle that is already on raises no change, so the handler is called by hand to set the
    // icons. On a first Show needLoadMyGuild is still false here, which stops it short of pulling
    // the list that OpenWarTops has just fetched.
    if (toogleMyGuild.IsOn())
        OnTabChanged(toogleMyGuild, true);
    // From now on a return to the player's tab pulls again.
    needLoadMyGuild = true;
}

void GuildWarTopUI::OnUIRefresh()
{
    // The cache and the source are the opener's.
    if (dataSource && sourceLife.expired())
        Close();
}

void GuildWarTopUI::ShowIcons(bool mySide) const
{
    const GuildWarMapModel& map = *battleData;
    guildIcon.SetSprite(isTeamA ? dataSource->GetTeamAIcon(map) : dataSource->GetTeamBIcon(map));
    enemyIcon.SetSprite(isTeamA ? dataSource->GetTeamBIcon(map) : dataSource->GetTeamAIcon(map));
    // The side not on show is the grey one.
    guildIcon.SetGrey(!mySide);
    enemyIcon.SetGrey(mySide);
}

void GuildWarTopUI::OnTabChanged(const Toggle& toggle, bool on)
{
    if (!on || !dataSource || sourceLife.expired())
        return;
    const bool mySide = &toggle == &toogleMyGuild;
    ShowIcons(mySide);
    if (mySide && !needLoadMyGuild)
        return;
    const int sideId = mySide ? MyGuildId() : EnemyGuildId();
    ShowSide(sideId);
    Pull(sideId);
}

void GuildWarTopUI::ShowSide(int sideId)
{
    shownSide = sideId;
    const auto cached = cache->Lists.find(sideId);
    listMembers = cached != cache->Lists.end() ? cached->second : std::vector<Ref<GuildMember>>();
    emptyNote.SetActive(listMembers.empty());
    table.ReloadData();
}

void GuildWarTopUI::Pull(int sideId)
{
    dataSource->PullTop(battleId, sideId, cache->Versions[sideId],
                        Owned([this, sideId](const LmcPullTopResponse& reply) {
                            if (!reply.Success() || sourceLife.expired())
                                return;
                            KeepTopReply(*cache, sideId, reply);
                            // The reply is cached whichever tab is open: the enemy's list arriving
                            // after a switch back is not drawn, but is there for the next visit.
                            if (sideId == shownSide)
                                ShowSide(sideId);
                        }));
}

} // namespace velmor
