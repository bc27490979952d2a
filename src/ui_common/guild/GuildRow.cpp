/*
 * Fills one row from either a guild or a ranking element; both ways share the rank drawing and the
 * same labels, and record the row's index for whoever handles its taps. Only the guild form goes
 * on to the join button, and only where the layout has one.
 */
#include "ui_common/guild/GuildRow.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/guild/GuildModel.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/StockText.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
VELMOR_CONTROLLER(GuildRow);

void GuildRow::ShowRank(int position)
{
    rankBg.SetSprite(VelmorAssets::GetGuildRankBG(position));
    rank.SetText(UIHelper::Colored(UIHelper::StockText(position), UIHelper::RankColor(position)));
}

void GuildRow::Show(int index, const GuildModel& guildData, bool requestSent)
{
    Index = index;
    guildIcon.SetSprite(VelmorAssets::GetGuildIcon(guildData.Icon()));
    ShowRank(guildData.Rank());
    // The name is escaped because the label reads rich text: markup typed into a name shows as
    // plain characters.
    guildName.SetText(Format("《{0}》", RichText::Escape(guildData.Name())));
    glory.SetText(UIHelper::StockText(guildData.Glory()));
    members.SetText(Format("{0}/{1}", UIHelper::GuildFigure(guildData.NumOfMembers()),
                           UIHelper::GuildFigure(guildData.MaxMembers())));
    if (!BtnJoin)
        return;
    // Greyed, it still takes the tap that withdraws the request.
    BtnJoin->SetGrey(requestSent);
    joinStatus->SetText(TextData::getClientText(requestSent ? Text::GuildJoinRequested : Text::GuildJoin));
}

void GuildRow::ShowTop(int index, const ArenaTopElement& topData)
{
    Index = index;
    guildIcon.SetSprite(VelmorAssets::GetGuildIcon(topData.WarlordId()));
    // The index counts from 0 and ranks from 1, so the first row reads as rank 1.
    ShowRank(index + 1);
    guildName.SetText(Format("《{0}》", RichText::Escape(topData.UserName())));
    glory.SetText(UIHelper::GuildFigure(topData.KingdomId()));
    members.SetText(UIHelper::GuildFigure(topData.Power()));
}

} // namespace velmor
