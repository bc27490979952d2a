#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GuildMember;

/// A player who asks to join the guild, and the officers' answers.
class GuildRequestRow final : public Controller {
public:
    void Show(int row, const GuildMember& member, bool showActions);

    int Index = 0;
    std::string UserId;
    Button ObjApprove{this, "objApprove"};
    Button ObjectReject{this, "objectReject"};

private:
    Image portrait{this, "portrait"};
    Label memberName{this, "memberName"};
    Label glory{this, "glory"};
};

} // namespace velmor
