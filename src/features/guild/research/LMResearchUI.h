/*
 * Links a generic hold-to-use control to guild research through two layers of delegates. The
 * control talks to its cell as if it were using items; the cell adds its row number and passes the
 * call to the window, which holds the data. A cell therefore needs its researchItemDelegate and
 * Index before the control may ask it anything. Spent points and earned coins are previewed in the
 * window until the server's reply settles them.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/FastUseExpItemsUI.h"

#include <vector>

namespace velmor {

class GuildModel;

/// What the research window answers its rows; `index` is the row.
class LMResearchItemDelegate {
public:
    virtual int Level(int index) = 0;
    // The limit for this guild, which may lie below the last level of the tables.
    virtual int LevelMax(int index) = 0;
    virtual std::int64_t ExpSum(int index) = 0;
    // The total experience at which the level starts, not the step from the level before.
    virtual int ExpOfLevel(int level, int index) = 0;
    virtual int GetPoints() = 0;
    /// 0 refuses the hold.
    virtual int StartUseItem(int index) = 0;
    // Ends a hold that StartUseItem accepted; an amount of 0 means that nothing is to be sent.
    virtual void EndUseItem(int amount, int index) = 0;
    virtual void RefreshUsed(int amount) = 0;

protected:
    // Protected and not virtual: nobody can delete a window through this interface, and the rows
    // do not own it.
    ~LMResearchItemDelegate() = default;
};

/// A line of guild research, raised by holding its button: each guild point held in is one experience.
class LMResearchCell final : public Controller, private FastUseExpItemsDelegate {
public:
    LMResearchCell();
    void Show(int index, int type, int level);

    int Index = 0;
    // Not owned, and to be set before Show, which already asks it for levels and experience.
    LMResearchItemDelegate* researchItemDelegate = nullptr;

private:
    int Level() override { return researchItemDelegate->Level(Index); }
    int LevelMax() override { return researchItemDelegate->LevelMax(Index); }
    std::int64_t ExpSum() override { return researchItemDelegate->ExpSum(Index); }
    int ExpOfLevel(int level) override { return researchItemDelegate->ExpOfLevel(level, Index); }
    // All rows draw on the same points, so the item asked about does not matter.
    int GetItemCount(int) override { return researchItemDelegate->GetPoints(); }
    int ExpPerItem(int) override { return 1; }
    int StartUseItem(const Node&) override { return researchItemDelegate->StartUseItem(Index); }
    void EndUseItem(int, int itemCount) override { researchItemDelegate->EndUseItem(itemCount, Index); }
    // A cancel is an end with nothing poured, which lets the window follow the guild again.
    void CancelUseItem(int) override { researchItemDelegate->EndUseItem(0, Index); }
    void RefreshUsed(int, int itemCount) override { researchItemDelegate->RefreshUsed(itemCount); }
    void RefreshShowLevelExp(int lv, std::int64_t expVal, int expUp) override;

    int researchType = 0;
    Label researchName{this, "researchName"};
    Label level{this, "level"};
    Slider progress{this, "progress"};
    Label progressText{this, "progressText"};
    Label effect{this, "effect"};
    Label nextEffect{this, "nextEffect"};
    Button buttonAction{this, "buttonAction"};
    Child<FastUseExpItemsUI> fastUseItemUI;
};

/// The guild's nineteen lines of research, and the player's points to pour into them.
class LMResearchUI final : public DialogController, private LMResearchItemDelegate {
public:
    void Show();
    /// Takes the guild's research and the player's points again, dropping what a hold previewed.
    void Refresh();
    void OnUIRefresh() override;

    bool IsUpgrading() const { return isUpgrading; }

private:
    void OnCreate() override;
    void FillRow(int row);
    void RefreshPoints();
    // Throws for a row out of range, as at() checks the index.
    int TypeOf(int index) const { return researchIds.at(static_cast<size_t>(index)); }

    int Level(int index) override;
    int LevelMax(int index) override;
    std::int64_t ExpSum(int index) override;
    int ExpOfLevel(int level, int index) override;
    int GetPoints() override { return availablePoints; }
    int StartUseItem(int index) override;
    void EndUseItem(int amount, int index) override;
    void RefreshUsed(int amount) override;

    Label points{this, "pointsValue.label"};
    Label coins{this, "coinsValue.label"};
    TableView table{this, "table"};

    std::vector<int> researchIds;
    Ref<GuildModel> guildData;
    ChangeWatch versionResearch;
    // Both totals are copies that a hold changes in advance; Refresh reads the real ones again.
    int availablePoints = 0;
    std::int64_t availableCoints = 0;
    // True from an accepted hold until its reply, or until it ends with nothing poured.
    bool isUpgrading = false;
};

} // namespace velmor
