#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/rewards/GiftResourceCell.h"

#include <cstdint>

namespace velmor {

/// Acting before the lock runs out: a price in a resource or in cash. After a fall the price grows with how far into
/// the war the player fell.
class GuildWarSkipMoveUI final : public DialogController {
public:
    /// `resource` 2 (turns) prices a move or action wait at `resAmout`; 4 (gold) prices the reborn itself.
    void Show(std::int64_t timer, std::int64_t died, std::int64_t start, int resource, int resAmout, int cashAmount,
              Callback<bool> onConfirm);
    void OnUIRefresh() override;

    void Confirm(bool isCash);

private:
    void OnCreate() override;
    void RefreshTimer();
    static std::int64_t ServerNow();

    Label textTimer{this, "textTimer"};
    Child<GiftResourceCell> costResource{this, "costResource"};
    Label costCash{this, "costCash"};
    Button buttonResource{this, "buttonResource"};
    Button buttonCash{this, "buttonCash"};

    std::int64_t stopAt = 0;
    std::int64_t startAt = 0;
    std::int64_t diedAt = 0;
    /// The server's second at the last redraw.
    std::int64_t preSec = 0;
    int resourceType = 0;
    Callback<bool> _onConfirm;
};

} // namespace velmor
