#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/chat/ChatLine.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace velmor {

class ChatRecord;

/// The lines of one channel. Each line's text and height are worked out once, when it is first shown, and kept while
/// the window is open: a record cannot keep what depends on the screen.
class ChatTabContent final : public UIGroup {
public:
    /// What a tap on a sender's name gets: the link's id.
    void SetLinkHandler(Callback<const std::string&> onClick) { clickHREF = std::move(onClick); }

    /// Redraws, scrolled to the newest line, unless the channel and its lines are those shown already.
    void Refresh(const std::string& channelId, const std::vector<Ref<ChatRecord>>& records);
    /// Forgets what is shown, so that the next `Refresh` draws.
    void Forget() { shownChannel.clear(), shownCount = -1; }

    /// How many lines have been laid out to learn their heights.
    int MeasuredCount() const { return measuredCount; }

private:
    struct ShownLine {
        Ref<ChatRecord> Record;
        std::string Text;
        float Height = 0;
    };

    const ShownLine& Line(const Ref<ChatRecord>& record);
    void ForgetGoneLines();

    TableView tableLines{this, "tableLines"};
    Child<ChatLine> lineMeasure{this, "lineMeasure"};
    Callback<const std::string&> clickHREF;

    /// A copy: a private channel may go while its lines are on screen.
    std::vector<Ref<ChatRecord>> shown;
    std::string shownChannel;
    int shownCount = -1;

    std::unordered_map<const ChatRecord*, ShownLine> lines;
    float measuredWidth = 0;
    int measuredCount = 0;
};

} // namespace velmor
