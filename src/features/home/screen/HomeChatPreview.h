/*
 * Declares a home panel that updates its line of chat only when the watched revision changes.
 */
#pragma once

#include "engine/Widgets.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/chat/ChatLine.h"

namespace velmor {

/// The newest line of any chat channel.
class HomeChatPreview final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;

private:
    void UpdateLatestChat();
    void ShowChat();

    Button area{this, "", &HomeChatPreview::ShowChat};
    Child<ChatLine> latestChat{this, "latestChat"};
    Node emptyNote{this, "emptyNote"};
    // The chat revision that was last drawn; Redraw resets it.
    ChangeWatch chatVersion;
};

} // namespace velmor
