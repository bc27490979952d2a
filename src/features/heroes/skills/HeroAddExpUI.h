#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "data/text/TextData.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/FastUseExpItemsUI.h"

#include <vector>

namespace velmor {

class HeroModel;
class VipAddTimeCell;

/// Raises a hero with experience items from a few shop rows: each is used while owned (one by a tap, many by holding
/// the button, in one request) and bought for the hero otherwise. The two kinds differ only in which level they raise.
class HeroExpItemsDialog : public DialogController, private FastUseExpItemsDelegate {
public:
    void Show(Ref<HeroModel> shown, std::vector<int> items);
    /// Shows the model's level, exp and counts, dropping whatever a hold has previewed.
    void Refresh();
    void BuyExp(const VipAddTimeCell& cell);

protected:
    struct Kind {
        int topLevel;
        Text topLevelMessage;
    };
    virtual Kind GetKind() const = 0;
    const HeroModel& Hero() const { return *hero; }

private:
    void OnCreate() override;
    int ItemOfRow(int row) const;
    bool IsAtTopLevel();
    /// Shows the model's answer, whatever it was.
    void OnReply(bool);

    int LevelMax() override { return GetKind().topLevel; }
    int GetItemCount(int itemId) override;
    int StartUseItem(const Node& objItem) override;
    void EndUseItem(int itemId, int itemCount) override;
    void RefreshUsed(int itemId, int itemCount) override;
    void RefreshShowLevelExp(int level, std::int64_t expVal, int expUp) override;
    int ExpPerItem(int itemId) override;

    Slider expBar{this, "expBar"};
    Label exp{this, "exp"};
    Label level{this, "level"};
    TableView table{this, "table"};
    Child<FastUseExpItemsUI> fastUseItemsUI{this};

    Ref<HeroModel> hero;
    std::vector<int> listShopItems;
    /// Runs ahead of the model while a use button is held.
    OrderedMap<int, int> inventory;
};

class HeroAddExpUI final : public HeroExpItemsDialog {
    Kind GetKind() const override;
    int Level() override;
    std::int64_t ExpSum() override;
    int ExpOfLevel(int levelAt) override;
};

class HeroAddSkillExpUI final : public HeroExpItemsDialog {
    Kind GetKind() const override;
    int Level() override;
    std::int64_t ExpSum() override;
    int ExpOfLevel(int levelAt) override;
};

} // namespace velmor
