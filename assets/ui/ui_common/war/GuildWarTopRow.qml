import Velmor

// A place in a war's ranking: rank, portrait, name and title, power and merit. The viewer's own row stands out.
Item {
    Node.controller: "GuildWarTopRow"
    implicitWidth: 900
    implicitHeight: 88

    Well { id: objBgNormal; anchors.fill: parent }
    Well { id: objBgMyRow; anchors.fill: parent; selected: true; visible: false }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: Theme.gap

        Picture {
            id: rankBG
            size: 64
            Value { id: rank; anchors.centerIn: parent; outlined: true }
        }
        Tile { id: heroTile; size: 72 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Value { id: memberName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2 }
            Caption { id: memberTitle; Layout.fillWidth: true; color: Theme.gold; mayElide: true }
        }
        RowLayout {
            Layout.preferredWidth: 200; Layout.minimumWidth: 200; Layout.maximumWidth: 200
            Picture { sprite: "icon/power"; size: 28 }
            Value { id: memberPower; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.preferredWidth: 170; Layout.minimumWidth: 170; Layout.maximumWidth: 170
            Picture { sprite: "resource/39"; size: 28 }
            Value { id: memberPoint; Layout.fillWidth: true; color: Theme.goldLight }
        }
    }

    readonly property Item heroIcon: heroTile.picture
}
