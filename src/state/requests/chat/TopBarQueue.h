#pragma once

#include "base/Ref.h"
#include "state/requests/chat/TopBarNotificationData.h"

#include <vector>

namespace velmor {

/// The notices that wait for the top bar, the most urgent first.
class TopBarQueue {
public:
    static constexpr size_t MAX_NOTIFICATIONS = 10;

    void PushNotification(std::string message, int color, int count);
    /// The notice to scroll now, or null. It is the same one until its `Progress` reaches 1.
    Ref<TopBarNotificationData> PopTopBarNotification();

private:
    using Notice = Ref<TopBarNotificationData>;

    void DropOldest(const Notice& spared);

    std::vector<Notice> notices;
};

} // namespace velmor
