import Velmor

// One war log entry on a line: where it happened, its icon and its wording.
RowLayout {
    Node.controller: "LMCLogText"
    spacing: Theme.smallGap

    Caption { id: tileId; color: Theme.gold; Layout.preferredWidth: 76 }
    Picture { id: icon; size: 32 }
    Label { id: text; Layout.fillWidth: true; Layout.fillHeight: true; mayElide: true; wrapMode: Text.Wrap; maximumLineCount: 2; font.pixelSize: Theme.smallText }
}
