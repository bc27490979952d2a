import Velmor

// Chooses the members who fight the next war; the president always goes.
Dialog {
    Node.controller: "GuildWarMembersUI"
    title: qsTr("War Members")
    dialogWidth: 1100
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { sprite: "icon/friends"; size: 30 }
        Value { id: numberOfMembers }
        Picture { sprite: "icon/power"; size: 30 }
        Value { id: power }
        Spacer {}
        Button { id: buttonFilter; icon: "icon/check"; text: qsTr("Quick Choice") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors.fill: parent
            rowHeight: 92
            spacing: Theme.smallGap

            Template { GuildWarMemberRowUI {} }
        }
        // The quick choices, over the list; a tap beside them closes them.
        Item {
            id: objActions
            anchors.fill: parent
            visible: false

            TapArea { id: buttonHideFilter; anchors.fill: parent }
            Panel {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: Theme.gap
                implicitWidth: 320
                implicitHeight: filters.implicitHeight + 2 * Theme.gap

                ColumnLayout {
                    id: filters
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.smallGap

                    Button { id: filterAll; text: qsTr("Everyone"); Layout.fillWidth: true }
                    Button { id: filterEmpty; text: qsTr("Only the President"); Layout.fillWidth: true }
                    Button { id: filterOnline; text: qsTr("Online Now"); Layout.fillWidth: true }
                    Button { id: filterTop10; text: qsTr("Top 10 by Power"); Layout.fillWidth: true }
                    Button { id: filterPrevious; text: qsTr("As Last War"); Layout.fillWidth: true }
                }
            }
        }
    }
}
