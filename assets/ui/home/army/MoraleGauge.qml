import Velmor

ColumnLayout {
    id: gauge

    property alias caption: captionLabel.text
    property bool low: false
    property bool warns: true

    Node.controller: "MoraleGauge"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.smallGap

        Picture { size: 36; sprite: "icon/morale" }
        Label { id: captionLabel; Layout.fillWidth: true; text: qsTr("Morale"); color: Theme.muted }
        Value { id: morale; color: gauge.low && gauge.warns ? Theme.bad : Theme.text; font.pixelSize: Theme.headingText }
        Caption { text: "/ 100" }
    }
    ProgressBar { id: slider; implicitHeight: 16; color: gauge.low && gauge.warns ? Theme.vermilion : Theme.jade }
}
