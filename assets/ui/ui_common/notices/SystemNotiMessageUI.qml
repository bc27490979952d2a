import Velmor

Item {
    Node.controller: "SystemNotiMessageUI"
    anchors.fill: parent

    Template {
        id: sampleNoti

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(message.width + 2 * Theme.padding, 420)
            height: 60
            radius: height / 2
            color: Theme.well
            border.color: Theme.gold
            border.width: 2

            Label { id: message; anchors.centerIn: parent; width: Math.min(implicitWidth, 1100) }
        }
    }
}
