#pragma once

#include "base/OrderedMap.h"
#include "features/home/buildings/speed_up/SkipTimeItemRow.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/FastUseTimeItemsUI.h"

namespace velmor {

class SkipTimeItemUI;

/// A timer that can be sped up: a research, or a castle's building.
struct SpeedUpTarget {
    /// Reads the finish time from the model, in server seconds.
    std::function<std::int64_t()> FinishedAt{};
    int ResearchId = 0;
    int CastleId = 0;
    int BuildingId = 0;
    /// The player wants it done at once. Close the dialog when the server has agreed.
    Callback<SkipTimeItemUI&> OnFinishNow{};
};

/// Shortens a timer with items, owned or bought, and closes by itself when the time is up.
class SkipTimeItemUI final : public DialogController, private FastUseTimeItemsDelegate {
public:
    void Show(SpeedUpTarget timerToShorten);
    /// Shows the model's stock and time.
    void Refresh();

    void OnUIRefresh() override;

private:
    void OnCreate() override;
    void RefreshRows();
    void RefreshTimer();
    int SecondsLeft() const;

    void FinishNow() { target.OnFinishNow(*this); }
    void BuyItem(const SkipTimeItemRow& row);
    /// Whether so much of an item of that length would be wasted that the player should be asked.
    bool CheckConfirmSkip(int seconds) const;
    void ConfirmPurchase(int shopId);
    void SendSpeedUp(int shopId, int cash, int itemId, int count, Callback<bool> onResponse) const;

    std::int64_t FinishedAt() override { return finishedAt; }
    int GetItemCount(int itemId) override;
    int TimePerItem(int itemId) override;
    int StartUseItem(const Node& objItem) override;
    void EndUseItem(int itemId, int itemCount) override;
    void RefreshUsed(int itemId, int itemCount) override;
    void RefreshShowTime(std::int64_t shownFinish) override;

    Label timer{this, "timer"};
    Label costFinish{this, "costFinish"};
    Button btnFreeSkip{this, "btnFreeSkip", &SkipTimeItemUI::FinishNow};
    Button btnSkipNow{this, "btnSkipNow", &SkipTimeItemUI::FinishNow};
    List<SkipTimeItemRow> shopItems{this, "shopItems"};
    Child<FastUseTimeItemsUI> fastUseItemsUI{this};

    SpeedUpTarget target;
    // These two run ahead of the model while a use button is held.
    std::int64_t finishedAt = 0;
    OrderedMap<int, int> inventory;
    /// Off from the press of a use button until the server's reply.
    bool autoClose = true;
    ChangeWatch second;
};

} // namespace velmor
