import Velmor

// One tactics place of a hero. A tap learns a book into a bare one or reads the tactic in a filled one.
ColumnLayout {
    property bool filled: false

    Node.controller: "HeroTacticSlot"
    Layout.preferredWidth: 124
    Layout.fillWidth: false
    spacing: Theme.smallGap

    Tile {
        id: tile
        Layout.alignment: Qt.AlignHCenter
        size: 96
        accent: parent.filled ? Theme.rim : Theme.wellRim

        Picture { id: objAdd; anchors.centerIn: parent; size: 44; sprite: "icon/plus"; opacity: 0.8 }
        TapArea { id: tapArea; anchors.fill: parent }
    }
    // Keeps its height when the slot is bare, so that nothing moves.
    Item {
        Layout.fillWidth: true
        implicitHeight: 48

        Value {
            id: cpName
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.smallText
        }
    }
}
