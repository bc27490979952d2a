import Velmor

// One side of the rebirth dialog.
Well {
    property alias caption: sideCaption.text

    component Growth: IconValue {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconSize: 26
        label.font.pixelSize: Theme.smallText
        label.color: Theme.good
    }

    Node.controller: "HeroRebornReview"
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    readonly property Item incStr: strGrowth.label
    readonly property Item incInt: intGrowth.label
    readonly property Item incAgi: agiGrowth.label
    readonly property Item incSoldier: soldierGrowth.label

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.smallGap

        Caption { id: sideCaption; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
        RowLayout {
            spacing: Theme.gap

            Tile { id: heroTile; size: 88; Picture { id: heroIcon; anchors.fill: parent; anchors.margins: 2 } }
            ColumnLayout {
                spacing: 2

                Row { spacing: 2; Template { id: objStar; Picture { id: star; size: 22; sprite: "icon/star" } } }
                RowLayout {
                    Caption { text: qsTr("Level"); color: Theme.text }
                    Value { id: level; font.pixelSize: Theme.headingText }
                }
                ProgressBar { id: expBar; Layout.fillWidth: true; height: 8; color: Theme.info }
                IconValue { icon: "icon/power"; iconSize: 24; Value { id: power } }
            }
        }
        Caption { text: qsTr("Growth per level"); color: Theme.muted }
        GridLayout {
            columns: 2
            Growth { id: strGrowth; icon: "attribute/1" }
            Growth { id: intGrowth; icon: "attribute/3" }
            Growth { id: agiGrowth; icon: "attribute/2" }
            Growth { id: soldierGrowth; icon: "attribute/4" }
        }
    }
}
