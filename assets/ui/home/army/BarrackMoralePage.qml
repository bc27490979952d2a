import Velmor

// The barracks' morale: how it stands, and what one training adds.
ColumnLayout {
    id: page

    property bool moraleSpent: false

    Node.controller: "BarrackMoralePage"
    spacing: Theme.gap

    WellRow {
        Layout.fillHeight: true
        padding: Theme.padding
        spacing: Theme.padding

        Tile { size: 170; sprite: "icon/morale"; accent: nhiethuyet.low ? Theme.bad : Theme.rim }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.padding

            MoraleGauge { id: nhiethuyet }
            Paragraph {
                id: nhiethuyetInfo
                text: qsTr("An army with low morale fights poorly. Train it under a strong hero to lift its spirits.")
                color: page.moraleSpent ? Theme.bad : Theme.muted
            }
        }
    }
    StatRow {
        icon: "icon/train"
        caption: qsTr("Morale from one training")

        Value { id: luyenbinh; color: Theme.good }
        Button { id: buttonTrain; Layout.minimumWidth: 150; text: qsTr("Train") }
    }
}
