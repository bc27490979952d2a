/*
 * Drives the friends window: one table whose rows, title and empty text depend on the selected
 * tab. A tab pick reaches OnTabChanged, which asks the server for that tab's list unless the
 * opener has just fetched it; BuildList then gathers and sorts the members from the model, and
 * ShowList stores them in listData and reloads the table, which pulls its rows through FillRow.
 * Later changes of the model arrive through OnUIRefresh, which compares versions to decide whether
 * to rebuild. Row actions carry their own copy of the member's identity, and the server's replies
 * rebuild the list only while the tab they concern is still shown.
 */
#include "features/social/friends/FriendsUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "features/social/chat/AddNewChatPrivateUI.h"
#include "features/social/chat/OpenChat.h"
#include "features/social/friends/OpenFriends.h"
#include "features/social/mail/OpenMail.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/rules/social/Mentoring.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {
namespace {

using TextData::getClientText;

// What the counts are shown against; the window enforces no limit of its own.
constexpr int ListPlaces = 30;
// With this the master tab of a player who does not teach reads "0/1" or "1/1".
constexpr int TeacherPlaces = 1;
// Caps how many gift choices SendGift fills in, whatever the layout holds.
constexpr int GiftTypes = 3;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

// Worked out from the level at each call, so a level change alters what the master tab lists the
// next time it is built.
bool IsTeacher()
{
    return DataHelper::IsTeacher(Client().GameModel().Level());
}

// The result can be sorted without touching the model's map. Members that compare equal later keep
// the order in which the map was walked, since the sorts are stable.
std::vector<Ref<GuildMember>> Members(const SyncMapModel<GuildMember>& map)
{
    std::vector<Ref<GuildMember>> members;
    for (const auto& [id, member] : map)
        members.push_back(member);
    return members;
}

/// The panel's buttons pass 0, 1 and 2.
int GiftTypeOf(int button)
{
    // Button 0 gives type 1, button 1 gives 2 and button 2 gives 3; an index outside that range
    // also gives 1.
    return button == 1 ? 2 : button == 2 ? 3 : 1;
}

} // namespace

VELMOR_CONTROLLER(FriendHelpUI);
VELMOR_CONTROLLER(FriendsUI);

void ShowFriends(Callback<> onClosed)
{
    // The callback belongs to GameUI because no window exists yet. A failed fetch opens nothing,
    // and onClosed is then not called from here.
    GameFlow::Instance().NET_FriendFetch(FriendsUI::Master, GameUI::Instance().Owned([onClosed](bool success) {
        if (success)
            OpenDialog<FriendsUI>("UI/FriendsUI", GameUI::Instance().Owned([](FriendsUI& ui) { ui.Show(); }), onClosed);
    }));
}

void FriendsUI::OnCreate()
{
    const std::pair<const Toggle*, TabType> tabs[] = {
        {&toggleMaster, Master}, {&toggleFriends, Friends}, {&toggleRequests, Requests}};
    // The tab is captured by value, so each toggle reports its own tab long after this loop has
    // ended.
    for (const auto& [toggle, tab] : tabs)
        toggle->OnChanged().Add(Owned([this, tab](bool on) { OnTabChanged(tab, on); }));
    for (int i = 0; i < buttonGifts.Count(); ++i)
        buttonGifts[i].OnClick().Add(Owned([this, i] { SendGiftType(i); }));
    panelGift.SetActive(false);
    // Both functions read listData when the table asks, so the table has to be reloaded after
    // listData is replaced.
    tableFriends.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listData.size()); },
                                   .fillRow = [this](int row) { FillRow(row); }});
}

void FriendsUI::Show()
{
    // The order matters: the first tab is drawn while needFetch is still false, from the data that
    // ShowFriends fetched. Raising the flag first would send the same fetch again; from here on
    // each tab pick asks the server.
    SelectTab(Master);
    needFetch = true;
    RefreshNotify();
}

void FriendsUI::SelectTab(TabType tab)
{
    const Toggle& toggle = tab == Master ? toggleMaster : tab == Friends ? toggleFriends : toggleRequests;
    // A toggle that is already on has no change to report, so the handler is called directly;
    // otherwise the list would not be built.
    if (toggle.IsOn())
        return OnTabChanged(tab, true);
    toggle.SetOn(true);
}

void FriendsUI::OnTabChanged(TabType tab, bool on)
{
    // The handler hears a toggle going off as well; only the one turned on decides the tab.
    if (!on)
        return;
    tabType = tab;
    // The gift panel belongs to a student of the list being left.
    HideSendGift();
    // Requests come to the player on their tab; invitations go out from the other two.
    buttonAdd.SetActive(tab != Requests);
    const Text title = tab == Requests  ? Text::FriendRequestsTitle
                       : tab == Friends ? Text::FriendsTitle
                                        : Text::MasterTitle;
    SetTitle(getClientText(title));
    if (!needFetch)
        return ShowList(BuildList(tab));
    // The list is not known to be empty until the reply comes, so the text stays hidden meanwhile.
    textEmpty.SetActive(false);
    // A reply is used only if its tab is still selected: when the player goes from friends to
    // requests before the friends arrive, that reply is dropped. A failed fetch shows an empty
    // table.
    GameFlow::Instance().NET_FriendFetch(tab, Owned([this, tab](bool success) {
                                             if (tabType == tab)
                                                 ShowList(success ? BuildList(tab) : std::vector<Ref<GuildMember>>{});
                                         }));
}

// Besides returning the sorted members, this records the versions they were read at and sets the
// count and the empty text. It leaves the table alone, so callers pass the result to ShowList.
std::vector<Ref<GuildMember>> FriendsUI::BuildList(TabType tab)
{
    const CommunicationModel& relations = Client().CommunicationData();
    // Recording both versions here keeps the next OnUIRefresh from rebuilding a list that is
    // already up to date.
    versionFriends.Changed(relations.Friends().Version());
    versionRequests.Changed(relations.Requests().Version());
    std::vector<Ref<GuildMember>> list;
    Text empty = Text::NoStudents;
    int places = ListPlaces;
    if (tab == Requests) {
        list = Members(relations.Requests());
        // The highest status comes first, the reverse of the other lists: statuses 0, 2, 1 end up
        // as 2, 1, 0.
        std::ranges::stable_sort(list, std::greater{}, [](const Ref<GuildMember>& m) { return m->Status(); });
        empty = Text::NoRequests;
    } else if (tab == Friends) {
        list = Members(relations.Friends());
        // Lowest status first, then most cash, which the minus sign turns into ascending order.
        // Friends with (status, cash) of (1, 900), (0, 50) and (0, 200) come out as (0, 200), (0,
        // 50), (1, 900). The cash is widened to 64 bits before it is negated, so a 32-bit minimum
        // cannot overflow.
        std::ranges::stable_sort(list, [](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
            return std::pair(a->Status(), -int64_t{a->FriendCash()}) <
                   std::pair(b->Status(), -int64_t{b->FriendCash()});
        });
        empty = Text::NoFriends;
    } else if (!IsTeacher()) {
        // An id of zero or less stands for having no teacher; the list then stays empty.
        if (relations.Teacher().Id() > 0)
            list.push_back(relations.Teacher.Share());
        places = TeacherPlaces;
        empty = Text::NoTeacher;
    } else {
        list = Members(relations.Students());
        // As for friends, with higher glory deciding between students of equal status and cash: at
        // (0, 100) each, glory 8 comes before glory 5.
        std::ranges::stable_sort(list, [](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
            return std::tuple(a->Status(), -int64_t{a->FriendCash()}, -a->Glory()) <
                   std::tuple(b->Status(), -int64_t{b->FriendCash()}, -b->Glory());
        });
    }
    textCount.SetText(Format("{0}/{1}", list.size(), places));
    // Set even when the list has members; ShowList decides whether the text is visible.
    textEmpty.SetText(getClientText(empty));
    return list;
}

void FriendsUI::ShowList(std::vector<Ref<GuildMember>> list)
{
    // The table asks for its row count and rows during or after the reload, so the new list has to
    // be in place first.
    listData = std::move(list);
    textEmpty.SetActive(listData.empty());
    tableFriends.ReloadData();
}

void FriendsUI::OnUIRefresh()
{
    const CommunicationModel& relations = Client().CommunicationData();
    // The overall version is the cheap first test; while it stands still, neither the badge nor
    // the list is touched.
    if (!versionCommunication.Changed(relations.Version()))
        return;
    RefreshNotify();
    // Only the shown tab's watch is consulted. On the friends tab a change elsewhere in the
    // relations refreshes the badge but not the table. The master tab has no watch of its own, so
    // there any change of the relations rebuilds the list.
    const bool moved = tabType == Friends    ? versionFriends.Changed(relations.Friends().Version())
                       : tabType == Requests ? versionRequests.Changed(relations.Requests().Version())
                                             : true;
    if (moved)
        ShowList(BuildList(tabType));
}

void FriendsUI::RefreshNotify()
{
    objNotifyRequest.SetActive(Client().CommunicationData().IsHasRequest());
}

void FriendsUI::FillRow(int row)
{
    // The bounds-checked access throws if the table asks for a row beyond the current list.
    const GuildMember& member = *listData.at(row);
    const Target target{member.UserId(), member.UserName(), member.FriendType()};
    const int64_t now = Client().ServerNow();
    // Requests use their own layout and set only two actions; the other callbacks stay empty.
    if (tabType == Requests) {
        return tableFriends.Dequeue(rowRequest)
            .Show(member, now,
                  {.Accept = Owned([this, target] { AnswerRequest(target, true); }),
                   .Refuse = Owned([this, target] { AnswerRequest(target, false); })});
    }
    const FriendRowActions actions{.Chat = Owned([this, target] { ShowChatFriend(target); }),
                                   .Mail = Owned([userId = target.UserId] { OpenMailComposer(userId); }),
                                   .Remove = Owned([this, target] { DeleteFriend(target); }),
                                   .Gift = Owned([this, target] { SendGift(target); })};
    // The layout follows the member's type and not the tab, since the master tab holds either the
    // teacher, shown like a friend, or students.
    const bool isStudent = member.FriendType() == GuildMember::Student;
    tableFriends.Dequeue(isStudent ? rowStudent : rowFriend).Show(member, now, actions);
}

void FriendsUI::ShowHelp()
{
    // Both layouts run on the same controller. The master and requests tabs share the student
    // help.
    OpenDialog<FriendHelpUI>(tabType == Friends ? "UI/FriendHelpUI" : "UI/StudentHelpUI");
}

void FriendsUI::AddFriend()
{
    // Tab and role are fixed when the button is pressed, so switching tabs behind the dialog does
    // not change whom the invitation is for.
    const TabType tab = tabType;
    const bool teaches = IsTeacher();
    // Outside the friends tab the player invites the opposite role: a teacher asks for a student,
    // anyone else for a teacher.
    const int kind = tab == Friends ? GuildMember::Friend : teaches ? GuildMember::Student : GuildMember::Teacher;
    const char* path = tab == Friends ? "UI/InviteFriendUI" : teaches ? "UI/InviteStudentUI" : "UI/InviteTeacherUI";
    const auto fill = [this, tab, kind](AddNewChatPrivateUI& dialog) {
        // The inner callbacks belong to the dialog because they use a reference to it.
        dialog.Show(dialog.Owned([this, &dialog, tab, kind](const std::string& userId) {
            GameFlow::Instance().NET_FriendRequest(userId, kind, dialog.Owned([this, &dialog, tab](bool success) {
                // A refusal leaves the dialog open, so another id can be tried.
                if (!success)
                    return;
                if (tabType == tab)
                    ShowList(BuildList(tab));
                dialog.Close();
            }));
        }));
    };
    OpenDialog<AddNewChatPrivateUI>(path, Owned(fill));
}

void FriendsUI::ShowChatFriend(const Target& member)
{
    ShowPrivateChat(member.UserId, member.UserName);
}

void FriendsUI::DeleteFriend(const Target& member)
{
    // Any type other than friend or teacher gets the student's question.
    const Text question = member.FriendType == GuildMember::Friend    ? Text::RemoveFriendQuestion
                          : member.FriendType == GuildMember::Teacher ? Text::RemoveTeacherQuestion
                                                                      : Text::RemoveStudentQuestion;
    // The id goes into rich text, so it is escaped to be shown literally and not read as markup.
    const std::string text =
        getClientText(question, UIHelper::FixStringName(member.UserName), RichText::Escape(member.UserId));
    const auto named = [](MessageActionUI& dialog) {
        dialog.SetNameActions({getClientText(Text::RelationConfirm)});
        dialog.SetNameCancel(getClientText(Text::NotNow));
    };
    // The member is captured by value, so the answer concerns the one asked about even if the rows
    // have been sorted anew. A failed request leaves the question up.
    const auto remove = [this, member](MessageActionUI& dialog, int) {
        GameFlow::Instance().NET_Unfriend(
            member.FriendType, member.UserId, dialog.Owned([this, &dialog, member](bool success) {
                if (!success)
                    return;
                // Teacher and students both live on the master tab, so only a removed friend
                // concerns the friends tab.
                const TabType list = member.FriendType == GuildMember::Friend ? Friends : Master;
                if (tabType == list)
                    ShowList(BuildList(list));
                dialog.Release();
            }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowMessageAction(getClientText(Text::RemoveRelationTitle), text, ui.Owned(named), Owned(remove));
}

void FriendsUI::AnswerRequest(const Target& member, bool accept)
{
    // The type goes along with the id and tells the server which relation is being answered. On
    // failure the list stays as it is.
    GameFlow::Instance().NET_FriendResponse(member.UserId, member.FriendType, accept, Owned([this](bool success) {
                                                if (success && tabType == Requests)
                                                    ShowList(BuildList(Requests));
                                            }));
}

void FriendsUI::SendGift(const Target& student)
{
    // SendGiftType reads this later, when a gift is picked, so it has to be set before the panel
    // appears.
    giftStudent = student;
    textGiftStudent.SetText(UIHelper::FixStringName(student.UserName));
    // The shortest widget list sets the limit, so no index runs past its end: with 3 buttons, 2
    // labels and 3 icons only gifts 0 and 1 are filled in.
    for (int i = 0; i < std::min({buttonGifts.Count(), textGifts.Count(), imgGifts.Count(), GiftTypes}); ++i) {
        const TeacherGiftInfo* gift = TeacherGiftInfo::Find(GiftTypeOf(i));
        // A type missing from the table keeps its place with a disabled button and the unknown
        // mark; its icon is left unchanged.
        buttonGifts[i].SetInteractable(gift != nullptr);
        textGifts[i].SetText(gift ? StringHelper::FormatNumber(gift->ResValue) : std::string(UIHelper::UnknownMark));
        if (gift)
            imgGifts[i].SetSprite(UIHelper::GetResourceIcon(gift->ResType));
    }
    panelGift.SetActive(true);
}

void FriendsUI::SendGiftType(int type)
{
    const int giftType = GiftTypeOf(type);
    const TeacherGiftInfo* gift = TeacherGiftInfo::Find(giftType);
    // This method is public and can run before a student has been chosen; the id is empty until
    // SendGift sets it.
    if (!gift || giftStudent.UserId.empty())
        return;
    const ResourceTypeInfo* resource = ResourceTypeInfo::Find(gift->ResType);
    const std::string text = getClientText(Text::TeacherGiftQuestion, StringHelper::FormatNumber(gift->ResValue),
                                           resource ? resource->Name : std::string(UIHelper::UnknownMark),
                                           UIHelper::FixStringName(giftStudent.UserName));
    const auto named = [](MessageActionUI& dialog) {
        dialog.SetNameActions({getClientText(Text::RelationConfirm)});
        dialog.SetNameCancel(getClientText(Text::Cancel));
    };
    // The student's id and the gift type are copied, so choosing another student while the
    // question is open does not redirect this gift.
    const auto send = [this, studentId = giftStudent.UserId, giftType](MessageActionUI& dialog, int) {
        GameFlow::Instance().NET_TeacherSendGift(studentId, giftType, dialog.Owned([this, &dialog](bool success) {
            // On failure both the question and the panel stay up for another try.
            if (!success)
                return;
            dialog.Close();
            HideSendGift();
        }));
    };
    GameUI& ui = GameUI::Instance();
    ui.ShowMessageAction(getClientText(Text::TeacherGiftTitle), text, ui.Owned(named), Owned(send));
}

void FriendsUI::HideSendGift()
{
    // The chosen student is kept; the next SendGift replaces it.
    panelGift.SetActive(false);
}

} // namespace velmor
