import Velmor

// A log line without the cell, for a war fought on no grid.
RowLayout {
    Node.controller: "LMCLogText"
    spacing: Theme.smallGap

    Picture { id: icon; size: 32 }
    Label { id: text; Layout.fillWidth: true; Layout.fillHeight: true; mayElide: true; wrapMode: Text.Wrap; maximumLineCount: 2; font.pixelSize: Theme.smallText }
}
