#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildMember;
class GuildModel;

/// A member's place in the guild's donation ranking.
class GuildMemberDonateCell final : public Controller {
public:
    void Show(int index, const GuildMember& member, int funcId);

private:
    Image portrait{this, "portrait"};
    Label memberName{this, "memberName"};
    Label points{this, "points"};
    Label func{this, "func"};
    Node objPresident{this, "objPresident"};
    Image rankBg{this, "rankBg"};
    Label rank{this, "rank"};
};

/// The guild's members by the guild points they have earned.
class GuildMembersDonateUI final : public DialogController {
public:
    void Show();
    void Refresh(bool visible);
    void OnUIRefresh() override;

private:
    void OnCreate() override;
    void FillRow(int row);

    TableView table{this, "table"};
    Ref<GuildModel> guildData;
    ChangeWatch guildVersion;
    std::vector<Ref<GuildMember>> listMembers;
};

} // namespace velmor
