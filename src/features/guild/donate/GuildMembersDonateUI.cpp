/*
 * Ranks the guild's members by guild points in a table. Show takes the current guild from the
 * session and builds the list; OnUIRefresh builds it again when the guild's version changes.
 * Refresh copies the member references into listMembers and sorts them, and FillRow draws from
 * that list, so a row's position is also the member's place.
 */
#include "features/guild/donate/GuildMembersDonateUI.h"

#include "base/Format.h"
#include "features/guild/GuildText.h"
#include "state/PlayerSession.h"
#include "state/models/guild/GuildModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/widgets/FollowRows.h"

#include <algorithm>

namespace velmor {
VELMOR_CONTROLLER(GuildMemberDonateCell);
VELMOR_CONTROLLER(GuildMembersDonateUI);

void GuildMemberDonateCell::Show(int index, const GuildMember& member, int funcId)
{
    portrait.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    memberName.SetText(UIHelper::MemberNameText(member));
    points.SetText(UIHelper::GuildFigure(member.GuildPoints()));
    UIHelper::SetGuildFunc(func, funcId);
    objPresident.SetActive(funcId == GuildModel::FuncPresident);
    // Rows count from 0 and ranks from 1: row 0 gets the background, colour and number of rank 1.
    rankBg.SetSprite(VelmorAssets::GetGuildRankBG(index + 1));
    rank.SetText(UIHelper::Colored(Format("{0}", index + 1), UIHelper::RankColor(index + 1)));
}

void GuildMembersDonateUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listMembers.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void GuildMembersDonateUI::Show()
{
    guildData = PlayerSession::Current().Guild().GuildData;
    guildVersion.Reset();
    Refresh(false);
}

void GuildMembersDonateUI::OnUIRefresh()
{
    if (guildData && guildVersion.Changed(guildData->Version()))
        Refresh(true);
}

void GuildMembersDonateUI::Refresh(bool visible)
{
    // Cleared before the guild is checked, so that without a guild the table has no rows.
    listMembers.clear();
    if (guildData) {
        const GuildModel& guild = *guildData;
        guildVersion.Changed(guild.Version());
        for (const auto& [id, member] : guild.Members())
            listMembers.push_back(member);
        std::ranges::sort(listMembers, [&guild](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
            const auto key = [&guild](const GuildMember& m) {
                // Tuples compare from left to right. 300 points go before 200 whatever the rest;
                // at 300 each the higher function number leads, and glory decides only when that
                // is equal too.
                return std::tuple{m.GuildPoints(), guild.GetFuncOfMember(m.UserId()), m.Glory()};
            };
            return key(*a) > key(*b);
        });
    }
    // Opening reloads the table outright; a change while the window is open goes through
    // FollowRows with the new row count.
    if (visible)
        FollowRows(table, static_cast<int>(listMembers.size()));
    else
        table.ReloadData();
}

void GuildMembersDonateUI::FillRow(int row)
{
    GuildMemberDonateCell& cell = table.Dequeue<GuildMemberDonateCell>();
    const GuildMember& member = *listMembers.at(static_cast<size_t>(row));
    // The guild is not checked here because rows exist only after Refresh has found one.
    cell.Show(row, member, guildData->GetFuncOfMember(member.UserId()));
}

} // namespace velmor
