#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GuildModel;
class ArenaTopElement;

/// A guild of the board, with a button to ask to join it or to withdraw the request; or a guild of a ranking.
class GuildRow final : public Controller {
public:
    void Show(int index, const GuildModel& guildData, bool requestSent);
    /// The ranking element carries the guild's icon as its warlord, its glory as its kingdom and its members as its
    /// power.
    void ShowTop(int index, const ArenaTopElement& topData);

    int Index = 0;
    Optional<Button> BtnJoin{this, "btnJoin"};

private:
    void ShowRank(int rank);

    Image guildIcon{this, "guildIcon.picture"};
    Image rankBg{this, "rankBg"};
    Label rank{this, "rank"};
    Label guildName{this, "guildName"};
    Label glory{this, "glory"};
    Label members{this, "members"};
    Optional<Label> joinStatus{this, "joinStatus"};
};

} // namespace velmor
