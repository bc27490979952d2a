#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

class GuildMember;
class GuildModel;
class GuildWarTitleRow;

/// Officers give the guild's members their war titles: a menu of titles opens level with the edited row.
class GuildWarAssignTitleUI final : public DialogController {
public:
    void Show();
    void Refresh(bool visibleOnly);
    void OnUIRefresh() override;

    void EditMemberTitle(const GuildWarTitleRow& row);
    /// 1 to 7 a title, 8 none.
    void SetMemberTitle(int titleId);
    void HideEditTitle();
    void ShowHelp();

    /// The member whose title is being edited; empty while the menu is closed.
    const std::string& EditedMember() const { return actionUserId; }

private:
    void OnCreate() override;
    void FillRow(int row);

    TableView m_tableView{this, "m_tableView"};
    Node objActionsRoot{this, "objActionsRoot"};
    Node objActions{this, "objActions"};
    List<Button> titleButtons{this, "titleButtons"};
    Button buttonHideActions{this, "buttonHideActions", &GuildWarAssignTitleUI::HideEditTitle};
    Button buttonHelp{this, "buttonHelp", &GuildWarAssignTitleUI::ShowHelp};

    Ref<GuildModel> guildData;
    std::vector<Ref<GuildMember>> listMembers;
    int myFunc = 0;
    int guildVersion = 0;
    /// Kept by user id: every push sorts the list again.
    std::string actionUserId;
};

} // namespace velmor
