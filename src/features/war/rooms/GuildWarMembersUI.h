#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <set>
#include <string>
#include <vector>

namespace velmor {

class GuildMember;
class GuildModel;

/// A member of the chooser: who he is, his standing and presence, and whether he goes to the war.
class GuildWarMemberRowUI final : public Controller {
public:
    void Show(int row, const GuildMember& member, int funcId, bool selected);
    void ShowSelected(bool selected) const { toggleSelected.SetOnSilently(selected); }

    int Index = 0;
    std::string UserId;
    Toggle toggleSelected{this, "toggleSelected"};

private:
    Image leaderImage{this, "leaderImage"};
    Label memberName{this, "memberName"};
    Label memberGlory{this, "memberGlory"};
    Label memberPower{this, "memberPower"};
    Label memberFunc{this, "memberFunc"};
    Label offTime{this, "offTime"};
    Image status{this, "status"};
    Node objPresident{this, "objPresident"};
};

/// Chooses the members who fight the guild's next war, over a set of user ids that the caller owns and sends once
/// the chooser has closed. The president always goes.
class GuildWarMembersUI final : public DialogController {
public:
    enum Filter { FILTER_ALL, FILTER_EMPTY, FILTER_ONLINE, FILTER_TOP10, FILTER_PREVIOUS };

    void Show(Ref<std::set<std::string>> selectedMembers);
    void Refresh(bool visibleOnly);
    void OnUIRefresh() override;

    void ShowFilter() { objActions.SetActive(true); }
    void HideFilter() { objActions.SetActive(false); }
    void SelectFilter(int index);
    void SelectMember(const GuildWarMemberRowUI& row, bool on);

    const std::set<std::string>& Selected() const { return *listSelected; }

private:
    void OnCreate() override;
    void FillRow(int row);
    void RefreshFilter(int index);
    void AddPresident();
    void ShowCount();

    TableView m_tableView{this, "m_tableView"};
    Label numberOfMembers{this, "numberOfMembers"};
    Label power{this, "power"};
    Node objActions{this, "objActions"};
    Button buttonFilter{this, "buttonFilter", &GuildWarMembersUI::ShowFilter};
    Button buttonHideFilter{this, "buttonHideFilter", &GuildWarMembersUI::HideFilter};
    List<Button> filters{this, "filters"};

    Ref<GuildModel> guildData;
    std::vector<Ref<GuildMember>> listMembers;
    Ref<std::set<std::string>> listSelected = MakeRef<std::set<std::string>>();
    int guildVersion = 0;
    bool ignoreSelect = false;
};

} // namespace velmor
