#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/guild/GuildRow.h"
#include "ui_common/war/GuildWarTopRow.h"

#include <vector>

namespace velmor {

class ArenaTopElement;

/// The siege's rankings: the guilds, and the attacking and defending players of the room. Each list is pulled again
/// with the version held, so that an unchanged one comes back without its rows.
class CoLoaWarRankUI final : public DialogController {
public:
    enum TopId { TopGuilds = 10, TopAttackers = 11, TopDefenders = 12 };

    /// `guilds` and `version` are what the opener pulled for the guild tab.
    void Show(int roomId, std::vector<Ref<ArenaTopElement>> guilds, int version);

    int Version(TopId top) const { return lists.at(Index(top)).version; }

private:
    struct Ranking {
        std::vector<Ref<ArenaTopElement>> rows;
        int version = 0;
    };

    static size_t Index(TopId top) { return static_cast<size_t>(top - TopGuilds); }

    void OnCreate() override;
    void OnTabChanged(TopId top, bool on);
    void Pull(TopId top);
    void FillRow(int row);

    Toggle toggleTopGuild{this, "toggleTopGuild"};
    Toggle toggleTopMemberAtk{this, "toggleTopMemberAtk"};
    Toggle toggleTopMemberDef{this, "toggleTopMemberDef"};
    TableView m_tableView{this, "m_tableView"};
    Template<GuildRow> guildRow{this, "guildRow"};
    Template<GuildWarTopRow> memberRow{this, "memberRow"};
    Node objEmpty{this, "objEmpty"};

    std::array<Ranking, 3> lists;
    TopId selected = TopGuilds;
    bool needLoadGuilds = false;
    int battleId = 0;
};

} // namespace velmor
