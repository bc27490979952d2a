/*
 * Draws the rows of the chat window's channel list and passes their taps to callbacks given in
 * Show, doing nothing where a callback is empty.
 */
#include "features/social/chat/ChatChannelRow.h"

#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(ChatCommonChannelRow);
VELMOR_CONTROLLER(ChatPrivateRow);
VELMOR_CONTROLLER(ChatActionRow);

void ChatCommonChannelRow::Show(std::string_view name, bool isNew, bool selected, Callback<> select)
{
    textName.SetText(name);
    // The channel being read needs no new mark, so selection hides it.
    objNew.SetActive(isNew && !selected);
    GetNode().SetProperty("selected", selected);
    onSelect = std::move(select);
}

void ChatCommonChannelRow::Select()
{
    if (onSelect)
        onSelect();
}

void ChatPrivateRow::Show(std::string_view partnerName, bool isNew, bool selected, Callback<> select, Callback<> remove)
{
    textName.SetText(UIHelper::FixStringName(partnerName));
    objNew.SetActive(isNew && !selected);
    GetNode().SetProperty("selected", selected);
    // Both callbacks are replaced on each Show, so a row shown again for another partner no longer
    // acts on the earlier one.
    onSelect = std::move(select);
    onRemove = std::move(remove);
}

void ChatPrivateRow::Select()
{
    if (onSelect)
        onSelect();
}

void ChatPrivateRow::Remove()
{
    if (onRemove)
        onRemove();
}

} // namespace velmor
