#include "state/requests/chat/TopBarNotificationData.h"

#include "engine/core/Time.h"

namespace velmor {

TopBarNotificationData::TopBarNotificationData(std::string message, int color, int count, bool isHorizontalStyle)
    : Message(std::move(message)), Color(color), Count(count), CountMax(count), TimeAdd(Time::Now()),
      IsHorizontalStyle(isHorizontalStyle)
{
}

void TopBarNotificationData::PopShow()
{
    IsShowing = true;
    // A count the server sent below zero must not wrap round into endless passes.
    Count = Count > 0 ? Count - 1 : -1;
}

void TopBarNotificationData::ShowEnd()
{
    IsShowing = false;
    Progress = 0;
}

void TopBarNotificationData::EndNext()
{
    Count = 0;
    if (!IsShowing)
        Progress = 1;
}

} // namespace velmor
