/*
 * Checks a mail box for new mails and builds its display list.
 */
#include "state/models/social/InboxModel.h"

#include <algorithm>

namespace velmor {

InboxModel::InboxModel() = default;

bool InboxModel::CheckGotNewGift() const
{
    return std::ranges::any_of(Inbox(), [](const auto& entry) { return entry.second->IsNew(); });
}

std::vector<Ref<GiftPack>> InboxModel::ListedMails(int64_t now) const
{
    const auto expires = [](const Ref<GiftPack>& mail) { return mail->ExpireAt() > 0; };
    // A separate list, so erasing and sorting leave `Inbox` as it was.
    auto mails = Inbox().Dictionary().Values();
    // A mail is dropped at its very expiry time, when `now` equals `ExpireAt`.
    std::erase_if(mails, [&](const Ref<GiftPack>& mail) { return expires(mail) && now >= mail->ExpireAt(); });
    // In descending order true precedes false, which puts expiring mails first; equal pairs keep
    // their order.
    std::ranges::stable_sort(mails, std::greater{},
                             [&](const Ref<GiftPack>& mail) { return std::pair(expires(mail), mail->CreateAt()); });
    return mails;
}

} // namespace velmor
