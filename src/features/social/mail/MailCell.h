#pragma once

#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

class GiftPack;

/// One row of a mail tab, with the mail's expiry countdown.
class MailCell final : public Controller {
public:
    void Show(int row, const GiftPack& gift, bool selected);
    void ShowSelected(bool selected) const;
    void RefreshTimer();

    int Index = 0;
    /// Once a second while the row of an expired mail is shown.
    Signal<> OnExpired;
    Toggle toggleSelected{this, "toggleSelected"};
    Button buttonOpen{this, "buttonOpen"};

protected:
    void OnUpdate() override;

private:
    Node objReward{this, "objReward"};
    Label title{this, "title"};
    Label sender{this, "sender"};
    Label date{this, "date"};
    Label deleteTimer{this, "deleteTimer"};
    Node objTimer{this, "objTimer"};

    bool runningTimer = false;
    std::int64_t expiredAt = 0;
    ChangeWatch prevSec;
};

} // namespace velmor
