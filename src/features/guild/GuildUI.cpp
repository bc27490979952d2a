/*
 * Draws the player's guild from the model held in the session and opens the guild dialogs from its
 * buttons. Show takes up the model and draws the name and icon, then leaves the rest to Refresh.
 * OnRefreshUI compares the held model with the session's at each call: another model leads to
 * Show, a new version of the same one to Refresh. The dialogs take nothing from this group except
 * the log lines and the announcement, which are copied for them.
 */
#include "features/guild/GuildUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "features/guild/GuildText.h"
#include "features/guild/OpenGuild.h"
#include "features/guild/board/ListGuildUI.h"
#include "features/guild/donate/GuildDonateUI.h"
#include "features/guild/members/GuildApproveRequestsUI.h"
#include "features/guild/members/GuildEditAnnouncementUI.h"
#include "features/guild/members/GuildLogUI.h"
#include "features/guild/members/GuildMemberListUI.h"
#include "features/guild/research/LMResearchUI.h"
#include "features/guild/shop/LMShopUI.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/IndexModel.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/StockText.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

constexpr int ShownLogs = 3;
constexpr int BoardPageSize = 6;

using TextData::getClientText;

std::string PlayerId()
{
    return GameFlow::Instance().Client().IndexModel().UserId();
}

} // namespace

VELMOR_CONTROLLER(GuildUI);

void GuildUI::Show()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    // The version seen last belonged to the earlier model and says nothing about this one. Without
    // a guild the method ends here and the labels keep their last texts.
    guildVersion.Reset();
    if (!guildData)
        return;
    // Escaped so that markup characters in a name show as text. The name and icon are drawn here
    // only, not in Refresh.
    guildName.SetText(Format("《{0}》", RichText::Escape(guildData->Name())));
    guildIcon.SetSprite(UIHelper::GetGuildIcon(guildData->Icon()));
    Refresh();
}

void GuildUI::Forget()
{
    guildData = nullptr;
    guildVersion.Reset();
}

void GuildUI::OnRefreshUI(UIController&)
{
    // A creation or a fetch after a lost guild brings a new model.
    if (PlayerSession::Current().Guild().GuildData != guildData)
        return Show();
    if (guildData && guildVersion.Changed(guildData->Version()))
        Refresh();
}

void GuildUI::Refresh()
{
    if (!guildData)
        return;
    const GuildModel& guild = *guildData;
    // Called to note the version being drawn, not for its result; otherwise the next OnRefreshUI
    // would draw the same version again.
    guildVersion.Changed(guild.Version());
    // The president may be absent from the member list, in which case the name is drawn from an
    // empty string.
    const Ref<GuildMember> leader = guild.GetMember(guild.President());
    president.SetText(
        getClientText(Text::GuildPresidentName, UIHelper::FixStringName(leader ? leader->UserName() : "")));
    members.SetText(getClientText(Text::GuildMemberCount, UIHelper::GuildFigure(guild.NumOfMembers()),
                                  UIHelper::GuildFigure(guild.MaxMembers())));
    const ResourceTypeInfo* gloryInfo = ResourceTypeInfo::Find(ResourceType::Glory);
    glory.SetText(
        Format("{0}: {1}", gloryInfo ? gloryInfo->Name : std::string(), UIHelper::GuildFigure(guild.Glory())));
    rankBg.SetSprite(VelmorAssets::GetGuildRankBG(guild.Rank()));
    rank.SetText(UIHelper::StockText(guild.Rank()));
    level.SetText(Format("{0}", guild.GuildLevel()));
    announcement.SetText(RichText::Escape(guild.Announcement()));

    const auto& lines = guild.Logs();
    std::string newest;
    // Walks back from the end of the log, so the newest line is on top. Ten lines give the indexes
    // 9, 8 and 7; two lines give 1 and 0, where the first condition ends the loop.
    for (int index = lines.Count() - 1; index >= 0 && index >= lines.Count() - ShownLogs; --index)
        newest += (newest.empty() ? "" : "\n") + UIHelper::GuildLogLineContent(lines[index]);
    logs.SetText(newest);

    objJoinRequest.SetActive(guild.JoinRequests().Count() > 0);
    // The button depends on the player's own function in the guild, so it appears or goes when a
    // new version changes that.
    buttonEditAnnouncement.SetActive(guild.GetFuncOfMember(PlayerId()) == GuildModel::FuncPresident);
}

void GuildUI::ShowContribute()
{
    OpenDialog<GuildDonateUI>("UI/GuildDonateUI",
                              GameUI::Instance().Owned([](GuildDonateUI& dialog) { dialog.Show(); }));
}

void GuildUI::ShowResearch()
{
    OpenDialog<LMResearchUI>("UI/LMResearchUI", GameUI::Instance().Owned([](LMResearchUI& dialog) { dialog.Show(); }));
}

void GuildUI::ShowGuildShop()
{
    OpenDialog<LMShopUI>("UI/LMShopUI", GameUI::Instance().Owned([](LMShopUI& dialog) { dialog.Show(); }));
}

void GuildUI::ShowLogs()
{
    if (!guildData)
        return;
    // Copied line by line so that the dialog has its own list and does not depend on the model,
    // which may change or be let go before it opens. All lines go along, in the model's order,
    // unlike the three shown here.
    std::vector<std::string> lines;
    for (const std::string& line : guildData->Logs())
        lines.push_back(line);
    OpenDialog<GuildLogUI>("UI/GuildLogUI",
                           GameUI::Instance().Owned([lines](GuildLogUI& dialog) { dialog.Show(lines); }));
}

void GuildUI::EditAnnouncement()
{
    if (!guildData)
        return;
    const std::string current = guildData->Announcement();
    OpenDialog<GuildEditAnnouncementUI>(
        "UI/GuildEditAnnouncementUI", GameUI::Instance().Owned([current](GuildEditAnnouncementUI& editor) {
            // Sending the text does not close the editor: it closes when the server accepts, and a
            // refusal leaves it open. These callbacks hold the editor by reference and so are
            // owned by it, not by GameUI as the outer one is.
            editor.Show(current, editor.Owned([&editor](const std::string& content) {
                GameFlow::Instance().NET_GuildEditAnnouncement(content, editor.Owned([&editor](bool success) {
                    if (success)
                        editor.Close();
                }));
            }));
        }));
}

void GuildUI::ShowMembers()
{
    OpenDialog<GuildMemberListUI>("UI/GuildMemberListUI",
                                  GameUI::Instance().Owned([](GuildMemberListUI& dialog) { dialog.Show(); }));
}

void GuildUI::ViewJoinRequests()
{
    OpenDialog<GuildApproveRequestsUI>("UI/GuildApproveRequestsUI",
                                       GameUI::Instance().Owned([](GuildApproveRequestsUI& dialog) { dialog.Show(); }));
}

void GuildUI::ShowGuildList()
{
    // The page is fetched before the dialog opens, so a failure opens nothing. It is handed
    // straight to the dialog and not stored in GuildState, where the scene keeps its own first
    // page.
    GameFlow::Instance().NET_FetchGuildList(
        0, BoardPageSize, GameUI::Instance().Owned([](const FetchListGuildResponse& reply) {
            if (!reply.Success())
                return;
            OpenDialog<ListGuildUI>(
                "UI/ListGuildUI", GameUI::Instance().Owned([listGuilds = reply.ListGuild, count = reply.BoardSize](
                                                               ListGuildUI& board) { board.Show(listGuilds, count); }));
        }));
}

void GuildUI::ExitGuild()
{
    GameUI::Instance().ShowMessageAction(
        getClientText(Text::GuildLeave), getClientText(Text::GuildLeaveQuestion),
        [](MessageActionUI& question) {
            question.SetNameActions({getClientText(Text::GuildLeave)});
            question.SetNameCancel(getClientText(Text::NotNow));
        },
        [](MessageActionUI& question, int) {
            GameFlow::Instance().NET_QuitGuild(question.Owned([&question](bool success) {
                if (!success)
                    return;
                question.Cancel();
                // The scene is normally open at this point, so this refreshes it, and the player's
                // guild id at that moment decides which side is shown.
                ShowGuildUI();
            }));
        });
}

} // namespace velmor
