/*
 * Turns a war log entry into a cell label, an icon and a coloured sentence. An entry carries one
 * kind for the attacker and one for the defender; the viewer's guild id picks which is read, and
 * `Seen` turns down a kind that belongs to the other side. The row gets its icon and wording
 * through the source passed to it, and `AllianceWarLogWording` forwards those calls to the
 * `UIHelper` functions below.
 */
#include "ui_common/war/LMCLogText.h"

#include "base/Format.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/war/LMCLogInfo.h"
#include "data/tables/war/LMCTitleInfo.h"
#include "state/models/war/LMCLog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <string_view>

namespace velmor {
namespace {

constexpr int MapColumns = 13;
constexpr int MapRows = 7;
// Holds one letter more than the map has rows; `LMCCellLabel` turns down positions past row G, so
// H is never part of a cell label.
constexpr std::string_view RowLetters = "ABCDEFGH";

std::string TitleName(int title)
{
    const LMCTitleInfo* info = LMCTitleInfo::Find(title);
    return info ? info->Name : std::string(UIHelper::UnknownMark);
}

std::string ItemName(int itemId)
{
    const ItemInfo* info = ItemInfo::Find(itemId);
    return info ? info->Name : std::string(UIHelper::UnknownMark);
}

std::string Name(const std::string& typed)
{
    return UIHelper::FixStringName(typed);
}

// Merit below zero from the server reads as none.
int Points(int points)
{
    return std::max(0, points);
}

bool IsFight(int kind)
{
    return kind == LMCLog::AttackWon || kind == LMCLog::AttackLost || kind == LMCLog::DefenceWon ||
           kind == LMCLog::DefenceLost;
}

// The attacker reads attack results and items used, the defender reads defence results and items
// suffered. `LMCLogText` gives no text for a kind that fails this test.
bool Seen(int kind, bool attackerSide)
{
    return attackerSide ? kind == LMCLog::AttackWon || kind == LMCLog::AttackLost || kind == LMCLog::ItemUsed
                        : kind == LMCLog::DefenceWon || kind == LMCLog::DefenceLost || kind == LMCLog::ItemSuffered;
}

} // namespace

VELMOR_CONTROLLER(LMCLogText);

void LMCLogText::Show(const LMCLog& logData, int myGuildId, const LMCLogDataSource& logSource)
{
    // An empty label keeps the column, so that the lines stay aligned.
    if (tileId)
        tileId->SetText(UIHelper::LMCCellLabel(logData.Pos()).value_or(std::string()));
    icon.SetSprite(logSource.LogIcon(myGuildId, logData));
    text.SetText(logSource.LogText(myGuildId, logData));
}

const AllianceWarLogWording& AllianceWarLogWording::Instance()
{
    // Built on the first call and shared from then on, which works because the class holds no
    // state.
    static const AllianceWarLogWording wording;
    return wording;
}

Sprite AllianceWarLogWording::LogIcon(int myGuildId, const LMCLog& logData) const
{
    return UIHelper::LMCLogIcon(myGuildId, logData);
}

std::string AllianceWarLogWording::LogText(int myGuildId, const LMCLog& logData) const
{
    return UIHelper::LMCLogText(myGuildId, logData);
}

namespace UIHelper {

char GetLMCRow(int r)
{
    // The range test comes before the index, so row 8 or -1 gives '?' and reads nothing outside
    // the letters.
    return r >= 0 && r < static_cast<int>(RowLetters.size()) ? RowLetters[static_cast<size_t>(r)] : '?';
}

std::optional<std::string> LMCCellLabel(int pos)
{
    // A position off the map would read as a cell of another row, or as a negative column.
    if (pos < 0 || pos >= MapColumns * MapRows)
        return std::nullopt;
    // Cells are numbered row by row: 15 / 13 is row 1, which is B, and 15 % 13 + 1 is column 3.
    // The last cell, 90, becomes G13.
    return Format("【 {0}{1}】", std::string(1, GetLMCRow(pos / MapColumns)), pos % MapColumns + 1);
}

Sprite LMCLogIcon(int myGuildId, const LMCLog& logData)
{
    const bool attackerSide = myGuildId == logData.AtkGuild();
    const int kind = attackerSide ? logData.AtkText() : logData.DefText();
    if (IsFight(kind) && Seen(kind, attackerSide))
        return attackerSide ? VelmorAssets::LMC_LogAtkIcon() : VelmorAssets::LMC_LogDefIcon();
    // Tests the attacker's kind whichever side is viewing, so both sides get the item's icon.
    if (logData.AtkText() == LMCLog::ItemUsed || logData.AtkText() == LMCLog::ItemSuffered)
        return VelmorAssets::GetBattleLogItemIcon(logData.ItemId());
    return {};
}

std::string LMCLogText(int myGuildId, const LMCLog& logData)
{
    // Whoever is not the attacker reads the defender's side: with attacker 7, viewer 9 gets
    // `DefText` even if the defender is a third guild.
    const bool attackerSide = myGuildId == logData.AtkGuild();
    const int kind = attackerSide ? logData.AtkText() : logData.DefText();
    // An unseen kind, or one that the table lacks, ends in an empty text. The switch below
    // therefore meets only the six kinds that `Seen` accepts.
    const LMCLogInfo* info = Seen(kind, attackerSide) ? LMCLogInfo::Find(kind) : nullptr;
    if (!info)
        return {};
    const std::string atkName = Name(logData.AtkName());
    const std::string defName = Name(logData.DefName());
    std::string line;
    // The order of the arguments has to match the placeholders of each kind's table text. In
    // fights the title goes with the winner and the points are the viewer's own; in item entries
    // the title goes with the opponent.
    switch (kind) {
    case LMCLog::AttackWon:
        line = Format(info->text, TitleName(logData.AtkTitle()), atkName, defName, Points(logData.AtkPoint()));
        break;
    case LMCLog::AttackLost:
        line = Format(info->text, atkName, TitleName(logData.DefTitle()), defName, Points(logData.AtkPoint()));
        break;
    case LMCLog::DefenceWon:
        line = Format(info->text, TitleName(logData.DefTitle()), defName, atkName, Points(logData.DefPoint()));
        break;
    case LMCLog::DefenceLost:
        line = Format(info->text, defName, TitleName(logData.AtkTitle()), atkName, Points(logData.DefPoint()));
        break;
    case LMCLog::ItemUsed:
        line = Format(info->text, atkName, ItemName(logData.ItemId()), TitleName(logData.DefTitle()), defName);
        break;
    default:
        // Only `ItemSuffered` is left for this case.
        line = Format(info->text, defName, ItemName(logData.ItemId()), TitleName(logData.AtkTitle()), atkName);
        break;
    }
    // Good and bad are from the viewer's side, so one fight can be green news to one guild and a
    // loss to the other.
    const bool good = kind == LMCLog::AttackWon || kind == LMCLog::DefenceWon || kind == LMCLog::ItemUsed;
    return Colored(line, good ? TextColor::WarLogGood : TextColor::WarLogBad);
}

} // namespace UIHelper
} // namespace velmor
