import Velmor

// The name and the amount over a bar, whose notch marks the safe amount.
ColumnLayout {
    id: gauge

    property alias name: nameLabel.text
    property alias nameLabel: nameLabel
    property int textSize: Theme.titleText
    property real safeShare: 0
    property bool exposed: false
    property bool overLimit: false

    Node.controller: "StockGauge"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 2

    RowLayout {
        Heading { id: nameLabel; Layout.fillWidth: true; font.pixelSize: Math.min(gauge.textSize, Theme.headingText) }
        Value {
            id: total
            font.pixelSize: gauge.textSize
            color: gauge.overLimit ? Theme.bad : gauge.exposed ? Theme.caution : Theme.good
        }
    }
    ProgressBar {
        id: bar
        implicitHeight: gauge.textSize * 0.6
        color: gauge.overLimit ? Theme.vermilion : gauge.exposed ? Theme.goldDark : Theme.jade

        Rectangle {
            x: (bar.width - width) * gauge.safeShare
            width: 3
            height: bar.height
            visible: gauge.safeShare > 0
            color: Theme.text
        }
    }
}
