/*
 * Edits a set of user ids in place: the set is shared with the caller, so every tick and filter
 * reaches it at once and there is no separate confirming step. RefreshFilter replaces the whole
 * selection, SelectMember changes one id, and both end by putting the president back. Refresh then
 * brings the selection, totals and rows into line with the guild model, and runs again whenever
 * the model's version changes.
 */
#include "features/war/rooms/GuildWarMembersUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/FollowRows.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr size_t TopMembers = 10;

} // namespace

VELMOR_CONTROLLER(GuildWarMemberRowUI);
VELMOR_CONTROLLER(GuildWarMembersUI);

void GuildWarMemberRowUI::Show(int row, const GuildMember& member, int funcId, bool selected)
{
    Index = row;
    UserId = member.UserId();
    leaderImage.SetSprite(UIHelper::GetHeroIcon(member.Warlord()));
    memberName.SetText(UIHelper::MemberNameText(member));
    memberGlory.SetText(UIHelper::GuildFigure(member.Glory()));
    memberPower.SetText(UIHelper::GuildFigure(member.Power()));
    UIHelper::SetGuildFunc(memberFunc, funcId);
    objPresident.SetActive(funcId == GuildModel::FuncPresident);
    // Set silently, since showing a row is not a choice by the player.
    toggleSelected.SetOnSilently(selected);
    // The president's tick is locked, as AddPresident would restore it anyway.
    toggleSelected.SetInteractable(funcId != GuildModel::FuncPresident);
    UIHelper::ShowPresence(status, offTime, member, GameFlow::Instance().Client().ServerNow());
}

void GuildWarMembersUI::OnCreate()
{
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listMembers.size()); },
                                  .fillRow = [this](int row) { FillRow(row); }});
    for (int index = 0; index < filters.Count(); ++index)
        filters[index].OnClick().Add(Owned([this, index] { SelectFilter(index); }));
}

void GuildWarMembersUI::Show(Ref<std::set<std::string>> selectedMembers)
{
    listSelected = std::move(selectedMembers);
    guildData = PlayerSession::Current().Guild().GuildData;
    objActions.SetActive(false);
    // Starts from the members marked for the previous war, and drops whatever ids the caller's set
    // held. It precedes Refresh, which counts the selection and draws the ticks from it.
    RefreshFilter(FILTER_PREVIOUS);
    Refresh(false);
}

void GuildWarMembersUI::OnUIRefresh()
{
    if (guildData && guildData->Version() != guildVersion)
        Refresh(true);
}

void GuildWarMembersUI::AddPresident()
{
    // A president whom the guild's members lack is nobody to send.
    if (guildData && guildData->GetMember(guildData->President()))
        listSelected->insert(guildData->President());
}

void GuildWarMembersUI::ShowCount()
{
    std::int64_t sum = 0;
    // An id without a member adds no power but would still count in the number below; Refresh
    // removes such ids before it calls this.
    for (const std::string& userId : *listSelected)
        if (const Ref<GuildMember> member = guildData->GetMember(userId))
            sum += member->Power();
    power.SetText(UIHelper::GuildFigure(sum));
    numberOfMembers.SetText(Format("{0}/{1}", UIHelper::Colored(ToString(listSelected->size()), TextColor::Gain),
                                   UIHelper::GuildFigure(guildData->NumOfMembers())));
}

void GuildWarMembersUI::Refresh(bool visibleOnly)
{
    if (!guildData)
        return;
    const GuildModel& guild = *guildData;
    guildVersion = guild.Version();
    listMembers.clear();
    for (const auto& [id, member] : guild.Members())
        listMembers.push_back(member);
    // Members who have left go first, then the current president is added, and only then is the
    // selection counted. After a change of president the new one joins the selection, and the
    // former one stays in it if he was there.
    std::erase_if(*listSelected, [&guild](const std::string& userId) { return !guild.GetMember(userId); });
    AddPresident();
    ShowCount();
    std::ranges::stable_sort(listMembers, [&guild](const Ref<GuildMember>& a, const Ref<GuildMember>& b) {
        const int funcA = guild.GetFuncOfMember(a->UserId()), funcB = guild.GetFuncOfMember(b->UserId());
        // Ranked by function, then by glory, whereas the top ten filter goes by power; its picks
        // need not stand together in the list.
        return funcA != funcB ? funcA > funcB : a->Glory() > b->Glory();
    });
    if (visibleOnly)
        FollowRows(m_tableView, static_cast<int>(listMembers.size()));
    else
        m_tableView.ReloadData();
}

void GuildWarMembersUI::RefreshFilter(int index)
{
    // Without a guild, or with an index outside the enum, the selection stays as it was.
    if (!guildData || index < FILTER_ALL || index > FILTER_PREVIOUS)
        return;
    std::vector<Ref<GuildMember>> members;
    for (const auto& [id, member] : guildData->Members())
        members.push_back(member);
    listSelected->clear();
    const auto add = [this](const Ref<GuildMember>& member) { listSelected->insert(member->UserId()); };
    switch (index) {
    case FILTER_ALL:
        std::ranges::for_each(members, add);
        break;
    case FILTER_ONLINE:
        for (const Ref<GuildMember>& member : members)
            if (member->IsOnline())
                add(member);
        break;
    case FILTER_TOP10:
        std::ranges::stable_sort(members, std::ranges::greater{}, [](const Ref<GuildMember>& m) { return m->Power(); });
        // The smaller of the two counts keeps the range inside the list: a guild of 7 gives 7
        // members. A president outside the ten is added below, which makes 11.
        std::for_each(members.begin(), members.begin() + static_cast<long>(std::min(members.size(), TopMembers)), add);
        break;
    case FILTER_PREVIOUS:
        for (const Ref<GuildMember>& member : members)
            if (member->SelectedGuildWar())
                add(member);
        break;
    // FILTER_EMPTY ends here with a cleared set, so the president alone remains.
    default:
        break;
    }
    AddPresident();
}

void GuildWarMembersUI::SelectFilter(int index)
{
    RefreshFilter(index);
    // Needed to redraw the ticks and the totals, since RefreshFilter changes only the set.
    Refresh(false);
    HideFilter();
}

void GuildWarMembersUI::FillRow(int row)
{
    GuildWarMemberRowUI& cell = m_tableView.Dequeue<GuildWarMemberRowUI>();
    const GuildMember& member = *listMembers.at(static_cast<size_t>(row));
    // A reused cell may still carry the handler of its former row. The flag makes SelectMember
    // ignore any change raised while the cell is being filled.
    ignoreSelect = true;
    cell.Show(row, member, guildData->GetFuncOfMember(member.UserId()), listSelected->contains(member.UserId()));
    ignoreSelect = false;
    cell.toggleSelected.OnChanged().Set(Owned([this, &cell](bool on) { SelectMember(cell, on); }));
}

void GuildWarMembersUI::SelectMember(const GuildWarMemberRowUI& row, bool on)
{
    // The row may still show a member who has left the guild since it was drawn.
    if (ignoreSelect || !guildData || !guildData->GetMember(row.UserId))
        return;
    if (on)
        listSelected->insert(row.UserId);
    else
        listSelected->erase(row.UserId);
    AddPresident();
    ShowCount();
}

} // namespace velmor
