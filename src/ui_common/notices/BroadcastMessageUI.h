#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"

namespace velmor {

struct TopBarNotificationData;

/// The bar at the top of the screen across which the server's notices scroll, one after another.
class BroadcastMessageUI final : public Controller {
private:
    void OnUpdate() override;
    void Scroll();
    void TakeNext();
    Routine PlayActive(bool active);

    Node groupBroadcast{this, "groupBroadcast"};
    Node rectBackground{this, "rectBackground"};
    Label messageRunner{this, "messageRunner"};

    Ref<TopBarNotificationData> curNotification;
    float runningLen = 0;
    float travelled = 0;
    bool isBarShown = false;
    bool playingActive = false;
};

} // namespace velmor
