#pragma once

#include "ui_common/widgets/HoldToUseItems.h"

namespace velmor {

class FastUseTimeItemsDelegate : public HoldToUseItemsDelegate {
public:
    /// In server seconds.
    virtual std::int64_t FinishedAt() = 0;
    virtual int TimePerItem(int itemId) = 0;
    virtual void RefreshShowTime(std::int64_t finishedAt) = 0;

protected:
    ~FastUseTimeItemsDelegate() = default;
};

/// Hold-to-use for speed-up items: takes none once the timer would be done.
class FastUseTimeItemsUI final : public HoldToUseItems {
public:
    /// The delegate is the screen that this controller is part of.
    void SetDelegate(FastUseTimeItemsDelegate& delegate) { useItemDelegate = &delegate; }

private:
    FastUseTimeItemsDelegate& Delegate() const override;
    void CopyProgress() override;
    int RefreshHold(int itemId, int count) override;

    std::int64_t finishedAt = 0;
    FastUseTimeItemsDelegate* useItemDelegate = nullptr;
};

} // namespace velmor
