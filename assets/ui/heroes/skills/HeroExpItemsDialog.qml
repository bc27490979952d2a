import Velmor

// Abstract: raises a hero's level, or its skill's, with items that are used or bought row by row.
Dialog {
    property alias levelCaption: levelCaptionLabel.text

    Node.also: ["DialogAnim", "FastUseExpItemsUI"]
    dialogWidth: 820
    dialogHeight: 560

    WellRow {
        spacing: Theme.padding

        Caption { id: levelCaptionLabel }
        Value { id: level; color: Theme.gold; font.pixelSize: Theme.titleText }
        ProgressBar {
            id: expBar
            Layout.fillWidth: true
            implicitHeight: 32
            color: Theme.azure

            Value { id: exp; anchors.centerIn: parent; font.pixelSize: Theme.smallText }
        }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 104

        Template { VipAddTimeCell {} }
    }
    Caption { Layout.alignment: Qt.AlignHCenter; color: Theme.muted; text: qsTr("Hold Use to use several at once.") }
}
