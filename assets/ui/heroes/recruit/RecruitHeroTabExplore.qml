import Velmor

Item {
    Node.controller: "RecruitHeroTabExplore"
    anchors.fill: parent

    RowLayout {
        id: content
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.padding

                    Tile { size: 120; sprite: "icon/patrol"; accent: Theme.gold }
                    ColumnLayout {
                        spacing: Theme.smallGap

                        Heading { text: qsTr("Send a hero on patrol"); Layout.fillWidth: true }
                        Paragraph { text: qsTr("A patrol costs 30 turns and some gold, and keeps its hero away for a while. The hero comes back wiser, and often with Summoning Tokens.") }
                    }
                }
                Item { Layout.fillHeight: true }
                Caption { text: qsTr("A patrol may bring") }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    Reward { id: rewardExp; caption: qsTr("Experience") }
                    Reward { id: rewardTicket; caption: qsTr("Summoning Tokens") }
                }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.gap

            StatRow { icon: "icon/patrol"; caption: qsTr("Patrols today"); Value { id: finishedCount } }
            StatRow {
                id: finishedAtHolder
                icon: "icon/hourglass"
                caption: qsTr("Next patrol in")
                visible: false

                Value { id: finishedAt; color: Theme.caution }
            }
            Paragraph {
                Layout.leftMargin: Theme.gap
                Layout.rightMargin: Theme.gap
                color: Theme.muted
                font.pixelSize: Theme.smallText
                text: qsTr("One patrol can be out at a time, and ten can set out each day. The count starts again at midnight.")
            }
            Item { Layout.fillHeight: true }
            DialogButton { id: buttonPatrol; Layout.fillWidth: true; main: true; text: qsTr("Send on patrol") }
        }
    }
    Paragraph {
        id: textNotify
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.padding
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.italic: true
        visible: false
        text: qsTr("Patrols open at level 5. Gain glory to rise in level.")
    }

    component Reward: ColumnLayout {
        property alias caption: label.text
        readonly property Item picture: tile.picture

        Layout.fillWidth: false
        spacing: 2

        Tile { id: tile; Layout.alignment: Qt.AlignHCenter; size: 84 }
        Caption { id: label; Layout.alignment: Qt.AlignHCenter }
    }
}
