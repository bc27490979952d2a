import Velmor

// Icon, name, cost and stock in a row. `compact` leaves only the icon and the cost, to stand beside others or in a button.
RowLayout {
    id: row

    property bool compact: false

    Node.controller: "CostRow"
    Layout.fillWidth: !compact
    Layout.fillHeight: false
    spacing: Theme.smallGap

    Picture { id: costIcon; size: row.compact ? 30 : 36 }
    Label { id: costName; Layout.fillWidth: true; visible: !row.compact; color: Theme.muted }
    Value { id: costAmount }
    Caption { id: costOwned; visible: !row.compact }
}
