import Velmor

// One of the season's winners and the coins the award pays.
WellColumn {
    property alias title: heading.text
    readonly property Item leaderImage: leaderTile.picture

    Node.controller: "ArenaBattleWinner"
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    spacing: Theme.smallGap

    Heading { id: heading; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
    ColumnLayout {
        id: objContent
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.smallGap

        Tile { id: leaderTile; Layout.alignment: Qt.AlignHCenter; size: 110 }
        Value { id: leaderName; Layout.alignment: Qt.AlignHCenter; horizontalAlignment: Text.AlignHCenter; Layout.maximumWidth: 300; mayElide: true; maximumLineCount: 2 }
        GiftResourceCell { id: itemCell; Layout.alignment: Qt.AlignHCenter; size: 80 }
    }
    Caption {
        id: objNone
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 60
        text: qsTr("Not decided")
        color: Theme.muted
        visible: false
    }
}
