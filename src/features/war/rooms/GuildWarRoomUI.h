#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace velmor {

class GuildModel;
class GuildWarRoomIdleCell;
class GuildWarRoomModel;
class GuildWarRoomPlayingCell;

/// The server's guild-war rooms, seven a page, over the player's guild: officers open a room, accept another
/// guild's, withdraw their own and give war titles; every member sets up a war force and enters the guild's war.
class GuildWarRoomUI final : public DialogController {
public:
    static constexpr int NUM_ROOMS_PER_PAGE = 7;

    void Show(const std::vector<Ref<GuildWarRoomModel>>& rooms, int roomCount);
    void RefreshList(const std::vector<Ref<GuildWarRoomModel>>& rooms, int roomCount);
    void RefreshGuild();
    void RefreshGuildRoom();
    void OnUIRefresh() override;

    void NextPage();
    void PrevPage();
    void Register();
    void ShowHelp();
    void ShowGuildWarForce();
    void ShowSetupTitle();
    void ActionRoom(int index);

    int CurrentPage() const { return currentPage; }
    int NumPages() const { return numPages; }

private:
    void OnCreate() override;
    void FillRow(int row);
    void FetchPage(int page);
    int PageToStepFrom() const;
    bool IsOfficer() const;
    template <class Dialog>
    void OpenAfterPowerRefresh(std::string_view path, Callback<Dialog&> fill);
    /// What a pledge dialog's request does once the server has taken it.
    static Callback<bool> RefetchThenClose(const Weak<GuildWarRoomUI>& rooms, DialogController& dialog);

    Node objGroupGuild{this, "objGroupGuild"};
    Image guildIcon{this, "guildIcon.picture"};
    Label guildName{this, "guildName"};
    Label guildPower{this, "guildPower"};
    Label pageText{this, "pageText"};
    Node objEmpty{this, "objEmpty"};
    Button objRegister{this, "objRegister", &GuildWarRoomUI::Register};
    Button objSetupTitle{this, "objSetupTitle", &GuildWarRoomUI::ShowSetupTitle};
    Button objSetupForces{this, "objSetupForces", &GuildWarRoomUI::ShowGuildWarForce};
    Node objNotifyForces{this, "objNotifyForces"};
    Button buttonHelp{this, "buttonHelp", &GuildWarRoomUI::ShowHelp};
    Button buttonPrev{this, "buttonPrev", &GuildWarRoomUI::PrevPage};
    Button buttonNext{this, "buttonNext", &GuildWarRoomUI::NextPage};
    TableView m_tableView{this, "m_tableView"};
    Template<GuildWarRoomIdleCell> idleCells{this, "idleCells"};
    Template<GuildWarRoomPlayingCell> playingCells{this, "playingCells"};

    std::vector<Ref<GuildWarRoomModel>> roomList;
    Ref<GuildModel> guildData;
    int numPages = 1;
    int currentPage = 0;
    /// The page last asked for, alive while the request layer holds its reply: it lets the reply go once delivered,
    /// and with every request a dropped link forgets.
    std::weak_ptr<const int> pageOnItsWay;
    int versionGuild = 0;
    int versionForces = 0;
    int myFunc = 0;
    std::int64_t battleStopAt = 0;
};

} // namespace velmor
