#pragma once

#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncModel.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

/// One mail box.
class InboxModel : public SyncModel {
public:
    /// Only shown: the server is the one to enforce it.
    static constexpr int MAX_INBOX_SIZE = 50;

    InboxModel();

    Field<SyncMapModel<GiftPack>> Inbox{this, 0};

    bool CheckGotNewGift() const;
    /// The unexpired mails: those with an expiry before those without, and the newest first among each.
    std::vector<Ref<GiftPack>> ListedMails(int64_t now) const;
};

} // namespace velmor
