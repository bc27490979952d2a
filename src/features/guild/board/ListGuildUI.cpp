/*
 * Passes the rows and the guild count through to the board in its content child, and switches that
 * child on and off as the dialog becomes active or inactive.
 */
#include "features/guild/board/ListGuildUI.h"

#include "features/guild/board/GuildListUI.h"

namespace velmor {

VELMOR_CONTROLLER(ListGuildUI);

ListGuildUI::ListGuildUI() : content(this, "content") {}

void ListGuildUI::Show(const std::vector<Ref<GuildModel>>& listGuilds, int guildCount)
{
    content->Show(listGuilds, guildCount);
}

void ListGuildUI::OnUIActive()
{
    content->Switch(true);
}

void ListGuildUI::OnUIDeactive()
{
    content->Switch(false);
}

} // namespace velmor
