#pragma once

#include "ui_common/widgets/HoldToUseItems.h"

namespace velmor {

class FastUseExpItemsDelegate : public HoldToUseItemsDelegate {
public:
    virtual int Level() = 0;
    virtual int LevelMax() = 0;
    virtual std::int64_t ExpSum() = 0;
    /// The total experience at which the level begins.
    virtual int ExpOfLevel(int level) = 0;
    virtual int ExpPerItem(int itemId) = 0;
    /// `expVal` out of the level's span `expUp`; both are 0 at the top level.
    virtual void RefreshShowLevelExp(int level, std::int64_t expVal, int expUp) = 0;

protected:
    ~FastUseExpItemsDelegate() = default;
};

/// Hold-to-use for experience items: takes none beyond the top level.
class FastUseExpItemsUI final : public HoldToUseItems {
public:
    /// The delegate is the screen that this controller is part of.
    void SetDelegate(FastUseExpItemsDelegate& delegate) { useItemDelegate = &delegate; }

private:
    FastUseExpItemsDelegate& Delegate() const override;
    void CopyProgress() override;
    int RefreshHold(int itemId, int count) override;
    void ShowProgress() const;

    int currentLevel = 0;
    std::int64_t currentExpSum = 0;
    int levelMax = 0;
    FastUseExpItemsDelegate* useItemDelegate = nullptr;
};

} // namespace velmor
