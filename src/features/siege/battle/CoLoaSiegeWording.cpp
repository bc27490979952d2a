/*
 * Turns a siege log entry into an icon and a coloured line as seen from the viewer's side. The
 * viewer's guild is compared with the attacking guild: on a match a fight is read by its attack
 * kind, otherwise by its defence kind. The kind picks a text row in LMCLogInfo, which is filled
 * with both names, and a kind that fits no case gives an empty result.
 */
#include "features/siege/battle/CoLoaSiegeWording.h"

#include "base/Format.h"
#include "data/tables/war/LMCLogInfo.h"
#include "engine/widgets/RichText.h"
#include "state/models/war/LMCLog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {

namespace {

// These values are also the row ids that Line looks up.
enum LogKind { ItemUsed = 5, ItemSuffered = 6, AttackWon = 7, AttackLost = 8, DefenceHeld = 9, DefenceLost = 10 };

std::string Line(int kind, NamedColor color, std::string_view first, std::string_view second)
{
    const LMCLogInfo* info = LMCLogInfo::Find(kind);
    if (!info)
        return {};
    return Colored(Format(info->text, RichText::Escape(first), RichText::Escape(second)), color);
}

} // namespace

Sprite CLLogIcon(int myGuildId, const LMCLog& log)
{
    const bool ownAttack = log.AtkGuild() == myGuildId;
    if (ownAttack && (log.AtkText() == AttackWon || log.AtkText() == AttackLost))
        return VelmorAssets::LMC_LogAtkIcon();
    if (!ownAttack && (log.DefText() == DefenceHeld || log.DefText() == DefenceLost))
        return VelmorAssets::LMC_LogDefIcon();
    // Item kinds are read from the attack side whichever guild is looking, so both guilds get the
    // same item icon.
    if (log.AtkText() == ItemUsed || log.AtkText() == ItemSuffered)
        return VelmorAssets::GetBattleLogItemIcon(log.ItemId());
    return {};
}

std::string CLLogText(int myGuildId, const LMCLog& log)
{
    if (log.AtkGuild() == myGuildId) {
        if (log.AtkText() == AttackWon)
            return Line(AttackWon, TextColor::WarLogGood, log.AtkName(), log.DefName());
        if (log.AtkText() == AttackLost)
            return Line(AttackLost, TextColor::WarLogBad, log.AtkName(), log.DefName());
        return {};
    }
    // The viewer's own side is named first, so the defender leads here.
    if (log.DefText() == DefenceHeld)
        return Line(DefenceHeld, TextColor::WarLogGood, log.DefName(), log.AtkName());
    if (log.DefText() == DefenceLost)
        return Line(DefenceLost, TextColor::WarLogBad, log.DefName(), log.AtkName());
    return {};
}

} // namespace velmor::UIHelper
