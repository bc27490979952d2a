import Velmor

// A pip for each level. With `running`, the next one is marked as under way.
Item {
    id: pips

    property int levels: 0
    property int level: 0
    property bool running: false
    readonly property real pitch: Math.min(height * 2.6, width / Math.max(1, levels))

    Layout.fillWidth: true
    implicitHeight: 10

    Repeater {
        model: pips.levels

        Rectangle {
            required property int index

            x: Math.round(index * pips.pitch)
            width: Math.max(1, Math.round(pips.pitch) - 3)
            height: pips.height
            radius: 2
            color: index < pips.level ? Theme.gold : index === pips.level && pips.running ? Theme.info : Theme.well
            border.color: index < pips.level ? Theme.goldDark : Qt.lighter(Theme.wellRim, 1.3)
        }
    }
}
