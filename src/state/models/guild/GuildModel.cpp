/*
 * Derives a member's office and war title from the guild's user-id fields, without consulting
 * `Members`.
 */
#include "state/models/guild/GuildModel.h"

namespace velmor {

GuildModel::GuildModel() = default;

GuildModel::Func GuildModel::GetFuncOfMember(std::string_view userId) const
{
    // The president is tested first, so an id also listed among the vice presidents still gets
    // `FuncPresident`.
    if (President() == userId)
        return FuncPresident;
    return VicePresidents().Contains(std::string(userId)) ? FuncVicePresident : FuncMember;
}

int GuildModel::GetTileOfMember(std::string_view userId) const
{
    // The position in the list is the title, so an id listed twice gets the lower one.
    for (int title = 0; title < Titles().Count(); ++title)
        if (Titles()[title] == userId)
            return title;
    return NoTitle;
}

} // namespace velmor
