/*
 * Orders the server's notices for the top bar and hands out the one to scroll. PushNotification
 * places a newcomer by colour and may cut the current notice short; PopTopBarNotification drops
 * finished notices and starts the passes. The bar reports back through Progress.
 */
#include "state/requests/chat/TopBarQueue.h"

#include <algorithm>

namespace velmor {

void TopBarQueue::PushNotification(std::string message, int color, int count)
{
    // A notice in its last pass has a Count of 0 already and is not found here.
    const auto found = std::ranges::find_if(notices, [](const Notice& notice) { return notice->Count > 0; });
    const Notice current = found != notices.end() ? *found : nullptr;
    const bool isRed = color == TopBarNotificationData::COLOR_RED;

    auto place = current ? found : notices.begin();
    if (current && (isRed || (current->IsShowing && current->Color > color))) {
        current->EndNext();
        ++place;
    } else if (!isRed) {
        // Equal colours keep their order of arrival: with 1, 2 and 3 waiting, a new 2 goes between
        // 2 and 3.
        place = std::find_if(place, notices.end(), [color](const Notice& notice) { return notice->Color > color; });
    }
    notices.insert(place, MakeRef<TopBarNotificationData>(std::move(message), color, count, true));

    if (notices.size() > MAX_NOTIFICATIONS)
        DropOldest(current);
}

void TopBarQueue::DropOldest(const Notice& spared)
{
    // False sorts before true, so the spared notice is the last candidate, and the earliest
    // TimeAdd decides among the others.
    const auto sparedLast = [&](const Notice& notice) { return std::pair(notice == spared, notice->TimeAdd); };
    notices.erase(std::ranges::min_element(notices, {}, sparedLast));
}

Ref<TopBarNotificationData> TopBarQueue::PopTopBarNotification()
{
    std::size_t finished = 0;
    // Both conditions are needed: a finished pass with a Count above 0 still has further passes to
    // run.
    while (finished < notices.size() && notices[finished]->Progress >= 1 && notices[finished]->Count < 1)
        ++finished;
    notices.erase(notices.begin(), notices.begin() + static_cast<std::ptrdiff_t>(finished));
    if (notices.empty())
        return nullptr;

    const Notice head = notices.front();
    // Finished notices are gone by now, so this one has passes left. A count of 2 falls to 1 on
    // the first pass and to 0 on the second, after which the notice is removed.
    if (head->Progress >= 1)
        head->ShowEnd();
    if (!head->IsShowing)
        head->PopShow();
    return head;
}

} // namespace velmor
