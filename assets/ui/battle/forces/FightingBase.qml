import Velmor

// One base of a battle map. The map gives it its number and camp picture.
TapArea {
    id: tile

    property int baseId: 0
    property int campType: 0

    Node.controller: "FightingBase"
    implicitWidth: 168
    implicitHeight: 176

    Picture {
        id: baseIcon
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        size: 104
        opacity: objContent.visible ? 0.55 : 1
    }
    Face {
        anchors { left: parent.left; top: parent.top }
        width: 34
        height: 34
        radius: 17
        base: Theme.vermilion
        border.color: Theme.gold

        Value { anchors.centerIn: parent; text: tile.baseId + 1; color: Theme.goldLight }
    }
    Picture {
        id: objLocked
        anchors.centerIn: baseIcon
        size: 44
        sprite: "icon/lock"
        visible: false
    }
    Caption {
        anchors { horizontalCenter: parent.horizontalCenter; top: baseIcon.bottom; topMargin: 2 }
        visible: !objContent.visible && !objLocked.visible
        text: qsTr("Empty")
        color: Theme.muted
    }
    ColumnLayout {
        id: objContent
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: parent.width
        spacing: 0
        visible: false

        HeroDetailCell { id: heroDetail; size: 76; Layout.alignment: Qt.AlignHCenter }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: plate.implicitHeight + 4
            radius: Theme.radius
            color: Theme.glass
            border.color: Theme.rim

            ColumnLayout {
                id: plate
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 4 }
                spacing: 0

                Value {
                    id: heroName
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.smallestText
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 2

                    Picture { id: chienphap; size: 24 }
                    Picture { id: soldierType; size: 24 }
                    Value { id: soldiers; font.pixelSize: Theme.smallestText }
                }
            }
        }
    }
}
