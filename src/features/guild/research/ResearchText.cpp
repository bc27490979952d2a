/*
 * Turns a research type and level into the words for its effect. Both public functions look up the
 * table row through RowOf and share ValueText for the figure, so the current and the next effect
 * read alike.
 */
#include "features/guild/research/ResearchText.h"

#include "base/Format.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/text/TextData.h"
#include "state/rules/guild/GuildResearch.h"

#include <array>

namespace velmor::UIHelper {
namespace {

constexpr int MemberResearch = 1;
constexpr int FirstReduction = 16;

// By research type from 1; the texts do not follow the types' order.
constexpr std::array<Text, DataHelper::GuildResearchTypes> EffectNames{
    Text::GuildEffectMembers,        Text::GuildEffectInfantryAttack, Text::GuildEffectArcherAttack,
    Text::GuildEffectElephantAttack, Text::GuildEffectCavalryAttack,  Text::GuildEffectNavyAttack,
    Text::GuildEffectInfantryHealth, Text::GuildEffectArcherHealth,   Text::GuildEffectElephantHealth,
    Text::GuildEffectCavalryHealth,  Text::GuildEffectNavyHealth,     Text::GuildEffectTactics,
    Text::GuildEffectStratagems,     Text::GuildEffectAccuracy,       Text::GuildEffectEvasion,
    Text::GuildEffectMeleeTaken,     Text::GuildEffectTacticTaken,    Text::GuildEffectStratagemTaken,
    Text::GuildEffectLosses};

const LMResearchInfo* RowOf(int type, int level)
{
    // This check also guards the EffectNames lookup: a row that comes back means that type - 1 is
    // a valid index.
    if (type < 1 || type > DataHelper::GuildResearchTypes)
        return nullptr;
    return LMResearchInfo::Find(DataHelper::FindLMRId(type, level));
}

std::string ValueText(int type, int effect)
{
    // Members are a plain count, the other types percentages, and from FirstReduction on the
    // effect lowers something. An effect of 4 reads "+4" for type 1, "+4%" for type 3 and "-4%"
    // for type 16.
    if (type == MemberResearch)
        return Format("+{0}", effect);
    return Format(type >= FirstReduction ? "-{0}%" : "+{0}%", effect);
}

} // namespace

std::string GuildResearchEffect(int type, int level)
{
    const LMResearchInfo* row = RowOf(type, level);
    if (!row)
        return {};
    return Format("{0}: {1}", TextData::getClientText(EffectNames[static_cast<size_t>(type - 1)]),
                  ValueText(type, row->Effect));
}

std::string GuildNextResearchEffect(int type, int level)
{
    const LMResearchInfo* row = RowOf(type, level);
    return row ? ValueText(type, row->Effect) : std::string();
}

} // namespace velmor::UIHelper
