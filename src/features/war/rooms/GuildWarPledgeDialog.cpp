/*
 * Holds what the war dialogs share: the player's guild, the share of its power to pledge, the
 * bonus for the day's next war and the way to the member chooser. The share is never stored but
 * worked out from the picker's index each time it is needed. RefreshPowerStatus is virtual, so a
 * derived dialog brings its own figures up to date on the same calls.
 */
#include "features/war/rooms/GuildWarPledgeDialog.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/war/LMCBonusRewardInfo.h"
#include "data/text/TextData.h"
#include "features/war/rooms/GuildWarMembersUI.h"
#include "state/PlayerSession.h"
#include "state/models/guild/GuildModel.h"
#include "state/requests/guild/GuildState.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/GuildFunc.h"
#include "ui_common/text/PopularityText.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <set>

namespace velmor {
namespace {

constexpr int HighestShare = 100;
constexpr int LowestShare = 60;
constexpr int ShareStep = 5;
constexpr int LastBonusRow = 5;

// Looked up anew on each call and possibly null, so callers test it before use.
const Ref<GuildModel>& Guild()
{
    return PlayerSession::Current().Guild().GuildData;
}

/// "+N%" in green for a bonus, "N%" in red for none.
std::string BonusText(int percent)
{
    return percent > 0 ? UIHelper::Colored(Format("+{0}%", percent), TextColor::Gain)
                       : UIHelper::Colored(Format("{0}%", percent), TextColor::Unmet);
}

} // namespace

void GuildWarPledgeDialog::OnCreate()
{
    std::vector<std::string> shares;
    std::vector<Color> colors;
    // Gives nine options, from 100 down to 60 in steps of 5. Power() turns an index back into a
    // share by the same constants, so the order here and the sum there must change together.
    for (int share = HighestShare; share >= LowestShare; share -= ShareStep) {
        shares.push_back(ToString(share));
        colors.push_back(UIHelper::PopularityColor(share));
    }
    powerMatch.SetOptions(shares, colors);
    powerMatch.SetIndexSilently(0);
    powerMatch.OnChanged().Add(Owned([this](int) { OnPowerValueChanged(); }));
}

int GuildWarPledgeDialog::Power() const
{
    constexpr int Entries = (HighestShare - LowestShare) / ShareStep + 1;
    // Index 0 gives 9 * 5 + 60 - 5 = 100, index 3 gives 85 and index 8 gives 60. An index outside
    // the list is drawn to the nearest end.
    return (Entries - std::clamp(powerMatch.Index(), 0, Entries - 1)) * ShareStep + LowestShare - ShareStep;
}

std::int64_t GuildWarPledgeDialog::SharedPower() const
{
    const Ref<GuildModel>& guild = Guild();
    // Widened before multiplying, as a power of 30,000,000 times 100 no longer fits 32 bits. The
    // division drops the fraction: 85 percent of 1234 is 1048.
    return guild ? static_cast<std::int64_t>(guild->Power()) * Power() / 100 : 0;
}

void GuildWarPledgeDialog::ShowOwnGuild()
{
    const Ref<GuildModel>& guild = Guild();
    if (guild) {
        guildIcon.SetSprite(VelmorAssets::GetGuildIcon(guild->Icon()));
        guildName.SetText(UIHelper::FixStringName(guild->Name()));
    }
    const int wars = guild ? std::max(guild->DailyJoinGuildWar(), 0) : 0;
    dailyMatchCount.SetText(TextData::getClientText(Text::GuildWarDailyCount, wars + 1));
    // The bonus is that of the war about to be joined: after 2 wars it is row 3, and from 4 wars
    // on it stays at row 5. The label above shows the uncapped number.
    const LMCBonusRewardInfo* bonus = LMCBonusRewardInfo::Find(std::min(wars + 1, LastBonusRow));
    bonusItemPercent.SetText(BonusText(bonus ? bonus->DropItem : 0));
    bonusHeroExpPercent.SetText(BonusText(bonus ? bonus->BonusExP : 0));
    RefreshPowerStatus();
}

void GuildWarPledgeDialog::RefreshPowerStatus()
{
    const Ref<GuildModel>& guild = Guild();
    guildPower.SetText(UIHelper::GuildFigure(SharedPower()));
    // 0 stands for no guild, and OnUIRefresh does nothing until a real version has been stored
    // here.
    guildDataVersion = guild ? guild->Version() : 0;
}

void GuildWarPledgeDialog::OnUIRefresh()
{
    const Ref<GuildModel>& guild = Guild();
    if (guildDataVersion > 0 && guild && guild->Version() != guildDataVersion)
        RefreshPowerStatus();
}

void GuildWarPledgeDialog::ShowMembers()
{
    // Shared by the chooser, which fills it, and the closing callback, which reads it once the
    // chooser is gone.
    auto selected = MakeRef<std::set<std::string>>();
    // This dialog may have closed before the reply arrives, so the callbacks belong to GameUI and
    // hold the dialog only weakly.
    const Weak<GuildWarPledgeDialog> self = this;
    OpenDialog<GuildWarMembersUI>(
        "UI/GuildWarMembersUI",
        GameUI::Instance().Owned([selected](GuildWarMembersUI& chooser) { chooser.Show(selected); }),
        GameUI::Instance().Owned([self, selected] {
            // Closing the chooser sends the selection in every case, even if nothing was changed.
            const std::vector<std::string> members(selected->begin(), selected->end());
            GameFlow::Instance().NET_LMCSelectMembers(members, GameUI::Instance().Owned([self](bool success) {
                if (!success || !self)
                    return;
                self->RefreshPowerStatus();
                GameUI::Instance().ShowMessage(TextData::getClientText(Text::GuildWarTitle),
                                               TextData::getClientText(Text::GuildWarMembersSaved));
            }));
        }));
}

} // namespace velmor
