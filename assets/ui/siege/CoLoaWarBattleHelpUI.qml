import Velmor

// How the siege's field works. Fixed content.
Dialog {
    Node.controller: "CoLoaWarHelpUI"
    title: qsTr("On the Field")
    dialogWidth: 900
    dialogHeight: 620

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.padding

            Repeater {
                model: [
                    { sprite: "icon/flag", text: qsTr("Tap a ready cell of your side at a lane's end to enter the field once the siege has begun.") },
                    { sprite: "icon/clock", text: qsTr("The field moves in steps every few seconds: figures walk, fight, and attackers that reach the castle wound it.") },
                    { sprite: "icon/health", text: qsTr("A fallen player waits to be reborn, or pays gold or diamonds to return at once.") },
                    { sprite: "icon/arrow-right", text: qsTr("Volleys strike an enemy and wards shield an ally: choose the item, then tap a marked figure. Both work only in their ready windows.") },
                    { sprite: "icon/star", text: qsTr("Merit earned on the field buys war items in the siege shop.") }
                ]
                RowLayout {
                    required property var modelData

                    Layout.fillWidth: true
                    spacing: Theme.padding

                    Picture { size: 56; sprite: modelData.sprite }
                    Paragraph { Layout.fillWidth: true; text: modelData.text }
                }
            }
        }
    }
}
