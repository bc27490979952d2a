import Velmor

// A log line without the cell, for a war fought on no grid.
RowLayout {
    Node.controller: "LMCLogText"
    spacing: Theme.smallGap

    Picture { id: icon; size: 32 }
    Label { id: text; Layout.fillWidth: true; mayElide: true }
}
