/*
 * Fills a role's starting mail: three mails from the court and one letter from another ruler,
 * dated back from the time the role settled. Mails and letters are separate maps keyed by id, and
 * each box continues from its own highest id.
 */
#include "sandbox/world/MailWorld.h"

#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/SocialWorld.h"

namespace velmor::sandbox {

void SendStartingMail(Role& role)
{
    using namespace Calendar;
    const int64_t now = role.SettledAt;
    role.Inbox[1] = {now - 2 * Day, "The Chancellery", "Your charter", "The seal is set and the land is yours.", {},
                     false};
    role.Inbox[2] = {now - 3 * Hour,
                     "The Chancellery",
                     "Harvest tribute",
                     "The villages send their thanks.",
                     {{RewardKind::Resource, ResourceType::Food, 5'000}, {RewardKind::Item, ItemId::HoaCuong, 20}}};
    Mail notice{
        now - 10 * Minute, "The Chancellery", "Market day", "The <b>caravans</b> wait at the gate until the bell.", {}};
    // Counted from settling, not from sending: the notice is dated 10 minutes back, so it lasts 50
    // minutes in all.
    notice.ExpireAt = now + ExpiringMailSeconds;
    role.Inbox[4] = notice;
    // Written by one of the cast, under the name that id has everywhere else.
    Mail letter{now - 25 * Minute,
                FindBystander(StartingLetterSenderId)->Name,
                "Welcome to the Watch",
                "Light a beacon if you need us.",
                {}};
    // This id must belong to the cast, as the name above is read from its entry unchecked.
    letter.SenderId = StartingLetterSenderId;
    role.Letters[3] = letter;
}

int NextMailId(const std::map<int, Mail>& box)
{
    // The map is sorted, so its last key is the highest. Gaps are not filled: the starting inbox
    // holds 1, 2 and 4, and gives 5.
    return box.empty() ? 1 : box.rbegin()->first + 1;
}

} // namespace velmor::sandbox
