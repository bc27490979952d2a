import Velmor

Item {
    Node.controller: "SystemNotiMessageUI"
    anchors.fill: parent

    Column {
        id: lines
        y: parent.height / 2 - 30
        width: parent.width
        spacing: Theme.smallGap
    }
    Template {
        id: sampleNoti

        Rectangle {
            x: (lines.width - width) / 2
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
