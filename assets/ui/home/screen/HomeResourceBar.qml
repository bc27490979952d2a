import Velmor

// Children, such as a Badge, sit on the medallion.
TapArea {
    id: bar

    default property alias content: medallion.data
    property alias icon: picture.sprite
    // How full the store is, from 0 to 1.
    property real fill: 0
    readonly property color fillColor: Qt.rgba(fill, 1 - fill, 0, 1)

    Node.controller: "HomeResourceBar"
    implicitWidth: 186
    implicitHeight: 56
    scale: pressed ? 0.97 : 1

    HomeGlass {
        anchors { fill: parent; leftMargin: medallion.width / 2; topMargin: 2; bottomMargin: 2 }

        Item {
            anchors { fill: parent; margins: 4; leftMargin: medallion.width / 2 }

            Rectangle {
                width: parent.width * bar.fill
                height: parent.height
                radius: 3
                color: Qt.alpha(bar.fillColor, 50 / 255)

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Qt.lighter(bar.fillColor, 1.4)
                }
            }
            ColumnLayout {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 6 }
                anchors.verticalCenterOffset: -1
                spacing: -7

                Value { id: amount; Layout.fillWidth: true; font.pixelSize: 21 }
                Label {
                    id: remark
                    Layout.fillWidth: true
                    visible: text !== ""
                    color: Theme.gold
                    font.pixelSize: Theme.smallestText
                }
            }
        }
    }
    Face {
        id: medallion
        width: bar.height
        height: bar.height
        radius: height / 2
        base: Theme.panelLight
        border.color: Theme.goldDark

        Picture { id: picture; anchors.centerIn: parent; size: 36 }
    }
}
