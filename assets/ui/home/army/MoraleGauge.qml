import Velmor

ColumnLayout {
    id: gauge

    property alias caption: figure.caption
    property bool low: false
    property bool warns: true

    Node.controller: "MoraleGauge"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    FigureRow {
        id: figure
        icon: "icon/morale"
        caption: qsTr("Morale")

        Value { id: morale; color: gauge.low && gauge.warns ? Theme.bad : Theme.text; font.pixelSize: Theme.headingText }
        Caption { text: "/ 100" }
    }
    ProgressBar { id: slider; implicitHeight: 16; color: gauge.low && gauge.warns ? Theme.vermilion : Theme.jade }
}
