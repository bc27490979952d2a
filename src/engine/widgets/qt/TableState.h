#pragma once

#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/qt/Flickable.h"

#include <map>

namespace velmor {

/// The cells and geometry of one `Table`. A line is one row of the grid.
class TableState final : public QObject, public Owner {
    Q_OBJECT

public:
    struct Cell {
        Node node;
        Node source;
        /// The `rowKey` of the row it was filled for.
        const void* key = nullptr;
    };

    explicit TableState(NodeState& node);

    void SetSource(const Owner& owner, TableSource value);
    void Reload();
    void RefillVisible();
    void ShowRowsInView();
    Node Dequeue(Node cellTemplate);
    /// From the top of the content.
    QRectF RowRect(int row) const;

    const Flickable view;
    int rowCount = 0;
    std::map<int, Cell> visible;

private Q_SLOTS:
    void viewChanged();

private:
    /// A reload that a row's filling asks for happens later in the frame.
    bool PutOffWhileFilling();
    void Fill(int row);
    void Place(int row, const Cell& cell) const;
    /// Moves each shown cell to the row that has its key now; the others are put aside.
    void FollowKeys();
    void KeepInRowOrder(int row) const;
    int LineAt(qreal y) const;
    bool HasSource() const { return !sourceLifetime.expired(); }

    NodeState& node;
    TableSource source;
    Lifetime sourceLifetime;
    int columns = 1;
    qreal spacing = 0;
    /// One entry more than there are lines.
    std::vector<qreal> lineTops{0};
    std::vector<Cell> spare;
    std::optional<int> rowBeingFilled;
    bool updatePending = false;
    bool reloadPending = false;
};

} // namespace velmor
