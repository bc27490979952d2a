import Velmor

// The picture of a piece or a seal. Its marks keep to the edges and grow with it.
Item {
    id: tile

    property real size: 96
    // Marks what can still level up. Off where the player cannot act on it, as in a reward.
    property bool levelHint: false
    // A label of the surrounding layout that is to show the name.
    property Item equipName: null
    readonly property real mark: Math.round(width * 0.2)
    readonly property real inset: Math.round(width * 0.07)

    component Plate: Rectangle { radius: Theme.radius - 2; color: Theme.glass }
    component Star: Picture { size: tile.mark * 0.8; sprite: "slot/star" }
    component Socket: Rectangle {
        width: tile.mark
        height: width
        radius: width / 2
        color: Theme.well
        border.color: Theme.goldDark

        Picture { anchors.fill: parent }
    }

    Node.controller: "EquipmentTile"
    implicitWidth: size
    implicitHeight: size

    // The marks that few pieces carry are made the first time one shows them.
    Template {
        id: sealGlowPart

        Picture {
            id: sealActiveBonusEffect
            anchors.centerIn: parent
            size: tile.width * 1.15
            opacity: 0.6
            sprite: "slot/seal-glow"
        }
    }
    Picture { id: equipBorder; anchors.fill: parent }
    Picture { id: equipIcon; anchors.fill: parent; anchors.margins: tile.width * 0.17 }
    Plate { anchors.fill: levelRow }
    Row {
        id: levelRow
        anchors { left: parent.left; top: parent.top; margins: tile.inset / 2 }
        leftPadding: 4
        rightPadding: 4

        Value { id: equipLevel; font.pixelSize: Math.max(Theme.smallestText, tile.mark * 0.8) }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.levelHint

            Picture { id: objHintLevelUp; size: tile.mark * 0.7; sprite: "slot/level-up" }
        }
    }
    Column {
        id: equipGems
        anchors { right: parent.right; top: parent.top; margins: tile.inset }
        spacing: 1

        // Most pieces open one socket, if any.
        Template { id: socket1; Socket {} }
        Template { id: socket2; Socket {} }
        Template { id: socket3; Socket {} }
    }
    Template {
        id: starsPart

        Row {
            id: equipStars
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: tile.inset }

            Star {}
            Star {}
            Star {}
            Star {}
            Star {}
        }
    }
    Template {
        id: boundPart

        Picture {
            id: objPerEquip
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: tile.inset - 2 }
            size: tile.mark * 1.25
            sprite: "slot/bound"

            Picture { id: objPerEquipHeroActive; anchors.fill: parent; sprite: "slot/bound-active" }
        }
    }
    Template {
        id: enchantPart

        Value {
            id: sealEnchantLevel
            anchors { right: parent.right; top: parent.top; margins: tile.inset / 2 }
            leftPadding: 3
            rightPadding: 3
            color: Theme.good
            font.pixelSize: equipLevel.font.pixelSize

            Plate { z: -1; anchors.fill: parent }
        }
    }
}
