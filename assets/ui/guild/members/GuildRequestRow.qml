import Velmor

// A player who asks to join: portrait, name and id, glory, and the officers' answers.
WellRow {
    Node.controller: "GuildRequestRow"
    padding: 6
    spacing: Theme.gap

    Tile { id: portraitTile; size: 76 }
    Value { id: memberName; Layout.fillWidth: true; mayElide: true; maximumLineCount: 2 }
    RowLayout { Picture { sprite: "icon/glory"; size: 24 } Label { id: glory; Layout.preferredWidth: 150 } }
    Button { id: objApprove; icon: "icon/check"; text: qsTr("Accept"); main: true; visible: false }
    Button { id: objectReject; icon: "icon/close"; text: qsTr("Refuse"); color: Theme.vermilion; visible: false }

    readonly property Item portrait: portraitTile.picture
}
