import Velmor

// What the big gift of the festival can hold. Fixed content.
Dialog {
    Node.controller: "TetFlowerRewardListUI"
    title: qsTr("The big gift")
    dialogWidth: 720

    Paragraph { Layout.fillWidth: true; text: qsTr("Each opening of the big gift gives one of these, at random:") }
    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        columns: 2
        columnSpacing: 2 * Theme.padding
        rowSpacing: Theme.gap

        Repeater {
            model: [
                { sprite: "resource/4", text: qsTr("Gold, up to 100,000") },
                { sprite: "resource/5", text: qsTr("Diamonds, up to 200") },
                { sprite: "icon/gem", text: qsTr("A gem of the first levels") },
                { sprite: "icon/seal", text: qsTr("A seal of any kingdom") },
                { sprite: "icon/experience", text: qsTr("Experience scrolls") },
                { sprite: "icon/hero", text: qsTr("Rarely, a hero's soul") }
            ]
            RowLayout {
                required property var modelData

                spacing: Theme.gap

                Picture { size: 48; sprite: modelData.sprite }
                Value { text: modelData.text }
            }
        }
    }
}
