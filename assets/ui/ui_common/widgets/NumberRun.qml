import Velmor

// Each digit has a place of its own, so that the number does not jitter as it rolls; a separator takes less.
RowLayout {
    id: number

    property int digitSize: Theme.normalText
    property color color: Theme.gold

    Node.controller: "NumberRun"
    Layout.fillWidth: false
    Layout.fillHeight: false
    spacing: 0

    Template {
        id: elements

        Value {
            Layout.preferredWidth: Math.ceil(number.digitSize * (text === "," ? 0.3 : 0.62))
            color: number.color
            font.pixelSize: number.digitSize
            horizontalAlignment: Text.AlignHCenter
            outlined: true
        }
    }
}
