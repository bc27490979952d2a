import Velmor

FieldSpot {
    id: camp

    // Which of the camp pictures it has, from 0 to 5.
    property int campType: 0
    readonly property Item attackButton: troop

    Node.controller: "CampaignForceTroop"

    Rectangle {
        id: currentTarget
        anchors.centerIn: parent
        width: parent.width + 2 * Theme.gap
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.gold, 0.4)
        border.color: Theme.goldLight
        border.width: 3
        visible: false
    }
    Picture {
        anchors.fill: parent
        sprite: "camp/" + (2 * camp.campType + (occupied.visible ? 1 : 0))
        grey: !occupied.visible && !currentTarget.visible
    }
    Face {
        id: occupied
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Theme.smallGap }
        width: 34
        height: 34
        radius: 17
        base: Theme.jade
        visible: false

        Picture { anchors.centerIn: parent; size: 20; sprite: "icon/check" }
    }
    FieldPlate {
        id: plate
        color: currentTarget.visible ? Qt.darker(Theme.vermilion, 1.3) : Theme.glass

        Value { id: troopNum; Layout.leftMargin: 3; color: Theme.gold }
        Paragraph { id: troopName; Layout.maximumWidth: 120; font.pixelSize: Theme.smallestText; lineHeight: 0.9 }
    }
    Button {
        id: troop
        anchors { top: plate.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        text: qsTr("Attack")
        icon: "icon/battle"
        visible: false
    }
}
