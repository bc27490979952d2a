import Velmor

// Officers give the members their war titles; the menu of titles opens level with the edited row.
Dialog {
    Node.controller: "GuildWarAssignTitleUI"
    title: qsTr("War Titles")
    dialogWidth: 1140
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true

        Caption { text: qsTr("A title strengthens its holder in the war."); Layout.fillWidth: true }
        IconButton { id: buttonHelp; icon: "icon/help" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors.fill: parent
            rowHeight: 92
            spacing: Theme.smallGap

            Template { GuildWarTitleRow {} }
        }
        Item {
            id: objActionsRoot
            anchors.fill: parent
            visible: false

            TapArea { id: buttonHideActions; anchors.fill: parent }
            Panel {
                id: objActions
                x: parent.width - width - 90
                implicitWidth: 300
                implicitHeight: titleButtons.implicitHeight + 2 * Theme.gap

                // Titles 1 to 7, then none.
                ColumnLayout {
                    id: titleButtons
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: 4

                    Button { id: title1; Layout.fillWidth: true }
                    Button { id: title2; Layout.fillWidth: true }
                    Button { id: title3; Layout.fillWidth: true }
                    Button { id: title4; Layout.fillWidth: true }
                    Button { id: title5; Layout.fillWidth: true }
                    Button { id: title6; Layout.fillWidth: true }
                    Button { id: title7; Layout.fillWidth: true }
                    Button { id: title8; Layout.fillWidth: true }
                }
            }
        }
    }
}
