#pragma once

#include "engine/Widgets.h"

#include <array>

namespace velmor {

namespace UIHelper {
/// Items used by one step of a hold, at each speed.
inline constexpr std::array ConfigHoldUsedItems{1, 2, 5, 10, 20, 30, 40, 50};
} // namespace UIHelper

/// The screen's side of a hold. It shows each step at once and sends one request at the end.
class HoldToUseItemsDelegate {
public:
    /// The stock that the screen shows, which `RefreshUsed` lowers.
    virtual int GetItemCount(int itemId) = 0;
    /// The item of the pressed cell; 0 when there is nothing to use.
    virtual int StartUseItem(const Node& objItem) = 0;
    virtual void EndUseItem(int itemId, int itemCount) = 0;
    virtual void RefreshUsed(int itemId, int itemCount) = 0;
    /// A hold that used nothing: nothing is sent.
    virtual void CancelUseItem(int /*itemId*/) {}

protected:
    ~HoldToUseItemsDelegate() = default;
};

/// Uses an item for as long as its button is held, faster and faster.
class HoldToUseItems : public Controller {
public:
    /// Makes pressing and releasing the button start and end a hold on the cell `objItem`.
    void Attach(const Button& button, const Node& objItem);

    void UseStart(const Node& objItem);
    void UseEnd();

protected:
    virtual HoldToUseItemsDelegate& Delegate() const = 0;
    /// Takes the private copy that the hold works on.
    virtual void CopyProgress() = 0;
    /// Applies that many items to the copy and shows it. Returns how many of them were needed.
    virtual int RefreshHold(int itemId, int count) = 0;

private:
    struct Hold {
        int itemId = 0;
        int numItemUsed = 0;
        float holdStartTime = 0;
        float holdStep = 0;
        int holdStepCount = 0;
        std::size_t incIdx = 0;
    };

    void OnUpdate() override;
    void Step();
    void UseItemHold(int count);

    bool startHolding = false;
    Hold hold;
};

} // namespace velmor
