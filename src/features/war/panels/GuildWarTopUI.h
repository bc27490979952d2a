#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/war/OpenWarPanels.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildMember;
class GuildWarBattleDataSource;
class GuildWarMapModel;
struct LmcPullTopResponse;

/// Keeps what a pull of one side brought. A reply without a list keeps the cached one only while the version stands:
/// a side whose ranking really empties comes back as an empty list with a new version.
void KeepTopReply(WarTopCache& cache, int sideId, const LmcPullTopResponse& reply);

/// Both sides of a war ranked by the merit their members earned in it, best first: the player's side on one tab, the
/// enemy on the other. Each side is pulled with the version last received, so that an unchanged side costs no list.
class GuildWarTopUI final : public DialogController {
public:
    void Show(bool playerIsTeamA, int roomId, Ref<GuildWarMapModel> map, GuildWarBattleDataSource& source,
              Lifetime sourceLife, WarTopCache& cache);
    void OnTabChanged(const Toggle& toggle, bool on);

    int MyGuildId() const;
    int EnemyGuildId() const;

private:
    void OnCreate() override;
    void OnUIRefresh() override;
    void ShowSide(int sideId);
    void Pull(int sideId);
    void ShowIcons(bool mySide) const;

    Image guildIcon{this, "guildIcon"};
    Image enemyIcon{this, "enemyIcon"};
    TableView table{this, "table"};
    Toggle toogleMyGuild{this, "toogleMyGuild"};
    Toggle toggleEnemyGuild{this, "toggleEnemyGuild"};
    Node emptyNote{this, "emptyNote"};

    std::vector<Ref<GuildMember>> listMembers;
    bool isTeamA = true;
    int battleId = 0;
    Ref<GuildWarMapModel> battleData;
    WarTopCache* cache = nullptr;
    GuildWarBattleDataSource* dataSource = nullptr;
    Lifetime sourceLife;
    bool needLoadMyGuild = false;
    /// The side on show, which a late reply for the other one must not replace.
    int shownSide = 0;
};

} // namespace velmor
