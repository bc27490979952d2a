import Velmor

WellRow {
    Node.controller: "BlacklistRow"
    spacing: Theme.gap

    Picture { size: 36; sprite: "social/block" }
    Label { id: textName; Layout.fillWidth: true; mayElide: true }
    Button { id: buttonRemove; text: qsTr("Unblock"); icon: "social/remove" }
}
