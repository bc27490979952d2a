#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class GuildModel;

/// The player's own guild: who leads it, its standing, its announcement and newest logs, and the way to every
/// guild dialog.
class GuildUI final : public UIGroup, public IRefreshUIListener {
public:
    /// Takes the player's guild and draws all of it.
    void Show();
    void Refresh();
    /// Lets go of the guild.
    void Forget();
    void OnRefreshUI(UIController& controller) override;

private:
    void ShowContribute();
    void ShowResearch();
    void ShowGuildShop();
    void ShowLogs();
    void EditAnnouncement();
    void ShowMembers();
    void ViewJoinRequests();
    void ShowGuildList();
    void ExitGuild();

    Label guildName{this, "guildName"};
    Image guildIcon{this, "guildIcon.picture"};
    Label president{this, "president"};
    Label members{this, "members"};
    Label glory{this, "glory"};
    Image rankBg{this, "rankBg"};
    Label rank{this, "rank"};
    Label level{this, "level"};
    Label announcement{this, "announcement"};
    Label logs{this, "logs"};
    Node objJoinRequest{this, "objJoinRequest"};
    Button buttonContribute{this, "buttonContribute", &GuildUI::ShowContribute};
    Button buttonResearch{this, "buttonResearch", &GuildUI::ShowResearch};
    Button buttonShop{this, "buttonShop", &GuildUI::ShowGuildShop};
    Button buttonLogs{this, "buttonLogs", &GuildUI::ShowLogs};
    Button buttonEditAnnouncement{this, "buttonEditAnnouncement", &GuildUI::EditAnnouncement};
    Button buttonMembers{this, "buttonMembers", &GuildUI::ShowMembers};
    Button buttonRequests{this, "buttonRequests", &GuildUI::ViewJoinRequests};
    Button buttonGuildList{this, "buttonGuildList", &GuildUI::ShowGuildList};
    Button buttonExit{this, "buttonExit", &GuildUI::ExitGuild};

    Ref<GuildModel> guildData;
    ChangeWatch guildVersion;
};

} // namespace velmor
