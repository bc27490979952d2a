import Velmor

// A war of the hub: its emblem, name and what it is about. The lock lies over it while the war is closed.
TapArea {
    id: card

    property alias icon: emblem.sprite
    property alias title: name.text
    property alias description: about.text
    property color accent: Theme.vermilion

    implicitWidth: 400
    implicitHeight: 440

    Face {
        anchors.fill: parent
        anchors.margins: 4
        scale: card.pressed ? 0.98 : 1
        base: Qt.darker(card.dimmed ? Theme.ash : card.accent, 2.6)
        border.color: Theme.gold

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            Picture { id: emblem; Layout.alignment: Qt.AlignHCenter; size: 200; grey: card.dimmed }
            Heading { id: name; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: card.dimmed ? Theme.disabled : Theme.gold; font.pixelSize: Theme.titleText }
            Paragraph { id: about; Layout.fillWidth: true; Layout.fillHeight: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
        }
    }

    readonly property bool dimmed: grey || !interactable
}
