#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"

#include <vector>

namespace velmor {

class ClientModel;
class QuestAction;
class QuestLineModel;
class QuestUI;

/// What the quest window's tabs share: one line's quests in a table, drawn when the tab is first shown and again
/// whenever the line moves.
class QuestTab : public UIGroup, public IRefreshUIListener {
public:
    void SetWindow(QuestUI& window) { questUI = &window; }
    void Reload();
    /// Forgets the rows, so that the next showing starts afresh.
    void Clean();
    void OnRefreshUI(UIController& controller) override;

    /// The line's quest shown in a row; null past the rows.
    Ref<QuestAction> QuestAt(int row) const;
    int RowCount() const { return static_cast<int>(listQuestActions.size()); }

protected:
    virtual int LineId() const = 0;
    /// Fills `listQuestActions` in the tab's order.
    virtual void CollectRows(const QuestLineModel& line) = 0;
    /// What the tab draws besides its table. Answers whether the table is to be drawn.
    virtual bool ShowExtras() { return true; }
    virtual bool ShouldReload();
    virtual void OnSecond() {}

    /// Claims a quest whose rewards are the tables' rows, shows them and redraws.
    void ClaimQuest(int questId);
    virtual void OnClaimed(int /*questId*/) {}

    /// The table's rows, each filled by `fill(cell, row)` in a cell of that class.
    template <class Cell, class Fill>
    void BindRows(Fill fill)
    {
        m_tableView.SetSource(*this, {.rowCount = [this] { return RowCount(); },
                                      .fillRow = [this, fill](int row) { fill(m_tableView.Dequeue<Cell>(), row); }});
    }

    /// The line's known quests, in that order.
    void CollectSorted(const QuestLineModel& line, bool (*before)(const QuestAction&, const QuestAction&));

    template <class Cell>
    Cell* VisibleCell(int row) const
    {
        const Node cell = m_tableView.CellAt(row);
        return cell ? &binding::Resolve<Cell>(cell) : nullptr;
    }

    static const ClientModel& Client();
    const QuestLineModel& Line() const;
    QuestUI& Window() const { return *questUI; }
    /// The line's quests that the tables know.
    std::vector<Ref<QuestAction>> KnownQuests(const QuestLineModel& line) const;

    TableView m_tableView{this, "table"};
    std::vector<Ref<QuestAction>> listQuestActions;
    int versionQuests = 0;

private:
    void OnSwitch(bool active) override;

    QuestUI* questUI = nullptr;
    bool filled = false;
    std::int64_t prevSec = -1;
};

} // namespace velmor
