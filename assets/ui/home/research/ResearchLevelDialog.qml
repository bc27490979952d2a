import Velmor

// Abstract: one position of the tree, with its effect now and at the next level. A variant's children follow.
Dialog {
    id: dialog

    property bool running: false
    readonly property string nextLevelFormat: qsTr("Next level {0}")

    dialogWidth: 900

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.padding

        Tile {
            size: 104
            accent: dialog.running ? Theme.info : Theme.goldDark
            Picture { id: researchIcon; anchors.fill: parent; anchors.margins: 10 }
        }
        ColumnLayout {
            spacing: Theme.gap

            Paragraph { id: description }
            LevelPips { id: pips; implicitHeight: 16; running: dialog.running }
        }
    }
    RowLayout {
        Layout.fillHeight: false

        WellColumn {
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Caption { text: qsTr("Current effect") }
            Paragraph { id: effectLeft; font.bold: true }
            Paragraph { id: leftNone; text: qsTr("Not researched yet"); color: Theme.muted; font.italic: true; visible: false }
            Spacer { vertical: true }
        }
        Picture { size: 32; sprite: "icon/arrow-right" }
        WellColumn {
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Caption { id: nextLevel }
            Paragraph { id: effectRight; font.bold: true; color: Theme.good }
            Paragraph { id: rightNone; text: qsTr("Highest level reached"); color: Theme.muted; font.italic: true; visible: false }
            Spacer { vertical: true }
        }
    }
}
