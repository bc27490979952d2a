#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GuildMember;

/// A member of the player's guild: portrait, name, standing, role, presence, and what the player may do with him.
class GuildMemberRow final : public Controller {
public:
    void Show(int row, const GuildMember& member, int funcId, int myFunc, bool showButtons);

    int Index = 0;
    std::string UserId;
    Button ObjEditFunc{this, "objEditFunc"};
    Button BtnMail{this, "btnMail"};
    Button BtnChat{this, "btnChat"};

private:
    Image portrait{this, "portrait"};
    Label memberName{this, "memberName"};
    Label glory{this, "glory"};
    Label power{this, "power"};
    Label func{this, "func"};
    Label offlineTime{this, "offlineTime"};
    Image onlineState{this, "onlineState"};
    Node objPresident{this, "objPresident"};
};

} // namespace velmor
