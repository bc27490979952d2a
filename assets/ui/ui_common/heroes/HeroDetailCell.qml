import Velmor

Rectangle {
    property real size: 84

    Node.controller: "HeroDetailCell"
    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.rim
    border.width: 2

    Picture { id: heroAvatar; anchors.fill: parent; anchors.margins: 2 }
    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        width: Math.min(implicitWidth, parent.width - 4)
        spacing: 0

        Template { id: stars; Picture { id: star; Layout.fillWidth: true; size: 17; sprite: "icon/star" } }
    }
    Rectangle {
        anchors { left: heroExpBar.left; bottom: heroExpBar.top; bottomMargin: 1 }
        width: heroLevel.implicitWidth + 8
        height: 20
        radius: 4
        color: Theme.glass

        Value { id: heroLevel; anchors.centerIn: parent; font.pixelSize: Theme.smallestText }
    }
    ProgressBar {
        id: heroExpBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
        height: 7
        color: Theme.info
    }
}
