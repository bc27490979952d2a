#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/social/friends/FriendRow.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

class GuildMember;

/// How the teacher, the students, the friends and the requests help and what they are for.
class FriendHelpUI final : public DialogController {};

/// The player's relations: a tab with the teacher or the students, one with the friends, one with requests.
class FriendsUI final : public DialogController {
public:
    /// The kinds that the server's friend lists are fetched by.
    enum TabType { Friends = 1, Master = 3, Requests = 4 };

    /// On the master tab, which the opener has fetched.
    void Show();
    void OnUIRefresh() override;

    void ShowHelp();
    void AddFriend();
    void SendGiftType(int type);
    void HideSendGift();

    TabType Tab() const { return tabType; }
    const std::vector<Ref<GuildMember>>& ListData() const { return listData; }

private:
    /// What an action needs of a member, taken when it starts: the lists re-sort as the model moves.
    struct Target {
        std::string UserId;
        std::string UserName;
        int FriendType = 0;
    };

    void OnCreate() override;
    void OnTabChanged(TabType tab, bool on);
    void SelectTab(TabType tab);
    std::vector<Ref<GuildMember>> BuildList(TabType tab);
    void ShowList(std::vector<Ref<GuildMember>> list);
    void RefreshNotify();
    void FillRow(int row);
    void ShowChatFriend(const Target& member);
    void DeleteFriend(const Target& member);
    void AnswerRequest(const Target& member, bool accept);
    void SendGift(const Target& student);

    Toggle toggleMaster{this, "toggleMaster"};
    Toggle toggleFriends{this, "toggleFriends"};
    Toggle toggleRequests{this, "toggleRequests"};
    Node objNotifyRequest{this, "objNotifyRequest"};
    Label textCount{this, "textCount"};
    Label textEmpty{this, "textEmpty"};
    TableView tableFriends{this, "tableFriends"};
    Template<FriendRow> rowFriend{this, "rowFriend"};
    Template<FriendRow> rowStudent{this, "rowStudent"};
    Template<FriendRow> rowRequest{this, "rowRequest"};
    Button buttonAdd{this, "buttonAdd", &FriendsUI::AddFriend};
    Button buttonHelp{this, "buttonHelp", &FriendsUI::ShowHelp};

    Node panelGift{this, "panelGift"};
    Label textGiftStudent{this, "textGiftStudent"};
    List<Button> buttonGifts{this, "buttonGifts"};
    List<Label> textGifts{this, "textGifts"};
    List<Image> imgGifts{this, "imgGifts"};
    Button buttonHideGift{this, "buttonHideGift", &FriendsUI::HideSendGift};
    Button buttonCloseGift{this, "buttonCloseGift", &FriendsUI::HideSendGift};

    TabType tabType = Master;
    bool needFetch = false;
    std::vector<Ref<GuildMember>> listData;
    ChangeWatch versionCommunication;
    ChangeWatch versionFriends;
    ChangeWatch versionRequests;
    Target giftStudent;
};

} // namespace velmor
