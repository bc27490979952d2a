/*
 * Joins the log lines into the text of one label, walking from last to first, so that lines A, B,
 * C read C, B, A from the top.
 */
#include "features/guild/members/GuildLogUI.h"

#include "features/guild/GuildText.h"

namespace velmor {

VELMOR_CONTROLLER(GuildLogUI);

void GuildLogUI::Show(const std::vector<std::string>& logs)
{
    std::string text;
    for (auto line = logs.rbegin(); line != logs.rend(); ++line)
        text += (text.empty() ? "" : "\n") + UIHelper::GuildLogLineContent(*line);
    content.SetText(text);
}

} // namespace velmor
