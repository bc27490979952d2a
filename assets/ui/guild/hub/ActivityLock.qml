import Velmor

// Over a card whose war is not open to the player yet.
Rectangle {
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.radius
    color: Theme.shadow

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Picture { Layout.alignment: Qt.AlignHCenter; sprite: "icon/lock"; size: 72 }
        Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Locked"); color: Theme.gold }
    }
}
