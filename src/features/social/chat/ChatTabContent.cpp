#include "features/social/chat/ChatTabContent.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "ui_common/chat/ChatLineContent.h"

namespace velmor {

VELMOR_CONTROLLER(ChatTabContent);

void ChatTabContent::Refresh(const std::string& channelId, const std::vector<Ref<ChatRecord>>& records)
{
    const int count = static_cast<int>(records.size());
    const bool same = channelId == shownChannel && count == shownCount &&
                      (count == 0 || (records.front() == shown.front() && records.back() == shown.back()));
    if (same)
        return;
    shown = records;
    shownChannel = channelId;
    shownCount = count;

    const float width = lineMeasure->GetNode().Size().x;
    if (width != measuredWidth) {
        lines.clear();
        measuredWidth = width;
    }
    ForgetGoneLines();
    tableLines.SetSource(*this, {.rowCount = [this] { return static_cast<int>(shown.size()); },
                                 .fillRow =
                                     [this](int row) {
                                         const ShownLine& line = Line(shown.at(row));
                                         ChatLine& cell = tableLines.Dequeue<ChatLine>();
                                         cell.Show(line.Text, clickHREF);
                                     },
                                 .rowHeight = [this](int row) { return Line(shown.at(row)).Height; },
                                 // A line that stays keeps its cell as the oldest go and new ones come.
                                 .rowKey = [this](int row) -> const void* { return shown.at(row).Get(); }});
    tableLines.ReloadData();
    if (count > 0)
        tableLines.ScrollToRow(count - 1);
}

const ChatTabContent::ShownLine& ChatTabContent::Line(const Ref<ChatRecord>& record)
{
    const auto found = lines.find(record.Get());
    if (found != lines.end())
        return found->second;
    const bool isPlayer = record->UserId() == PlayerSession::Current().Client().IndexModel().UserId();
    std::string text = UIHelper::ChatLineContent(*record, true, isPlayer);
    lineMeasure->Show(text);
    ++measuredCount;
    const float height = lineMeasure->ContentHeight();
    return lines.emplace(record.Get(), ShownLine{record, std::move(text), height}).first->second;
}

void ChatTabContent::ForgetGoneLines()
{
    // Lines leave the histories from the front, and another partner's lines stay behind: drop them now and then.
    constexpr size_t Slack = 64;
    if (lines.size() <= 2 * shown.size() + Slack)
        return;
    std::unordered_map<const ChatRecord*, ShownLine> kept;
    for (const Ref<ChatRecord>& record : shown) {
        if (auto found = lines.find(record.Get()); found != lines.end())
            kept.emplace(found->first, std::move(found->second));
    }
    lines = std::move(kept);
}

} // namespace velmor
