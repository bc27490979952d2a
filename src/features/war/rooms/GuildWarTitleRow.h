#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GuildMember;

/// A member in the war-title list: who he is, his role, his title, and the officer's edit button.
class GuildWarTitleRow final : public Controller {
public:
    void Show(int row, const GuildMember& member, int funcId, int titleId, int myFunc);

    int Index = 0;
    std::string UserId;
    Button ButtonEdit{this, "buttonEdit"};

private:
    Image leaderImage{this, "leaderImage"};
    Label memberName{this, "memberName"};
    Label memberPower{this, "memberPower"};
    Label memberFunc{this, "memberFunc"};
    Label memberTitle{this, "memberTitle"};
};

} // namespace velmor
