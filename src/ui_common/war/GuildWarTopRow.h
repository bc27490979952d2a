#pragma once

#include "engine/Widgets.h"

#include <string_view>

namespace velmor {

class ArenaTopElement;
class GuildMember;

/// A place in a war's ranking: the war tops' members by merit, and the siege's players by power.
class GuildWarTopRow final : public Controller {
public:
    void Show(int index, const GuildMember& memberData);
    /// `myRoleId` is the viewer's own name as the ranking has it; that row is marked as the viewer's.
    void ShowTop(int index, const ArenaTopElement& topData, std::string_view myRoleId);

    int Index = 0;

private:
    void ShowRank(int index);

    Image heroIcon{this, "heroIcon"};
    Label memberName{this, "memberName"};
    Label memberTitle{this, "memberTitle"};
    Label memberPower{this, "memberPower"};
    Label memberPoint{this, "memberPoint"};
    Label rank{this, "rank"};
    Image rankBG{this, "rankBG"};
    Node objBgNormal{this, "objBgNormal"};
    Node objBgMyRow{this, "objBgMyRow"};
};

} // namespace velmor
