import Velmor

// Stands in front of StartUI.
Item {
    Node.controller: "RoleLoadUI"
    Node.also: ["DialogAnim"]

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.08 }
        width: 520
        height: card.implicitHeight + 2 * Theme.padding

        ColumnLayout {
            id: card
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.padding

            RowLayout {
                spacing: Theme.padding

                Tile {
                    size: 112
                    accent: Theme.goldDark
                    Picture { id: roleImage; anchors { fill: parent; margins: parent.border.width } }
                }
                ColumnLayout {
                    spacing: 0
                    Caption { text: qsTr("Welcome back, Warlord") }
                    Heading { id: roleName; Layout.fillWidth: true; font.pixelSize: 40; mayElide: true }
                }
            }
            RowLayout {
                spacing: Theme.gap

                Button { id: buttonBack; Layout.fillHeight: true; text: qsTr("Switch Account") }
                Button { id: buttonPlay; Layout.fillWidth: true; main: true; text: qsTr("Enter the Realm") }
            }
        }
    }
}
