import Velmor

// A roster cell's stats, made when that view is first shown.
GridLayout {
    id: grid

    Node.controller: "HeroListStats"
    columns: 3
    columnSpacing: Theme.smallGap
    rowSpacing: 0

    Stat { share: 0.3; caption: qsTr("Int."); Value { id: statIntel; font.pixelSize: Theme.smallText } }
    Stat { share: 0.28; caption: qsTr("Str."); Value { id: statStrength; font.pixelSize: Theme.smallText } }
    Stat { share: 0.42; caption: qsTr("Agi."); Value { id: statAgility; font.pixelSize: Theme.smallText } }
    Stat { share: 0.3; caption: qsTr("Troops"); Value { id: statSoldier; font.pixelSize: Theme.smallText } }
    Stat {
        share: 0.28
        caption: qsTr("Age")

        Value { id: statAge; font.pixelSize: Theme.smallText }
        Face {
            id: objRetire
            implicitWidth: retireLabel.implicitWidth + 10
            implicitHeight: 22
            base: Theme.vermilion
            border.width: 1
            visible: false

            Value { id: retireLabel; anchors.centerIn: parent; text: qsTr("Old"); font.pixelSize: Theme.smallestText }
        }
    }
    Stat {
        share: 0.42
        caption: qsTr("Loyalty")

        Value { id: statLoyal; font.pixelSize: Theme.smallText }
        RoundButton { id: objLoyalInc; icon: "icon/plus"; size: 40 }
    }

    // Every cell gives a column the same share of its width, so the stats line up down the roster.
    component Stat: Item {
        property alias caption: captionLabel.text
        property real share
        default property alias content: row.data

        Layout.preferredWidth: share * (grid.width - 2 * grid.columnSpacing)
        Layout.maximumWidth: Layout.preferredWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Caption { id: captionLabel; font.pixelSize: Theme.smallestText }
        }
    }
}
