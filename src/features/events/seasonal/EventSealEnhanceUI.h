#pragma once

#include "features/events/seasonal/EventSealTabs.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// The seal-enhancing week: its quests and its shop, each with a dot where something waits. Closes by itself once the
/// server hides the event.
class EventSealEnhanceUI final : public TabbedDialog {
public:
    void Show();
    void UpdateNotify();

private:
    void OnUIRefresh() override;
    void OnUIRemoved() override;

    Tab main{this, "toggleMain", "tabMain", Text::SealEventQuestsTitle};
    Tab shop{this, "toggleShop", "tabShop", Text::SealEventShopTitle};
    Child<EventSealTabMain> tabMain{this, "tabMain"};
    Child<EventSealTabShop> tabShop{this, "tabShop"};
    Node objNotifyMain{this, "objNotifyMain"};
    Node objNotifyShop{this, "objNotifyShop"};
    ChangeWatch versionActivity;
    bool closing = false;
};

} // namespace velmor
