import Velmor

// The siege's newest log entry on one line: the siege has no tiles to name.
RowLayout {
    Node.controller: "LMCLogText"
    spacing: Theme.smallGap

    Picture { id: icon; size: 30 }
    Label { id: text; Layout.fillWidth: true; mayElide: true; font.pixelSize: Theme.smallText }
}
