import Velmor

// A roster cell's stats, made when that view is first shown.
GridLayout {
    Node.controller: "HeroListStats"
    columns: 3
    columnSpacing: Theme.smallGap
    rowSpacing: 0

    Stat { caption: qsTr("Int."); Value { id: statIntel; font.pixelSize: Theme.smallText } }
    Stat { caption: qsTr("Str."); Value { id: statStrength; font.pixelSize: Theme.smallText } }
    Stat { caption: qsTr("Agi."); Value { id: statAgility; font.pixelSize: Theme.smallText } }
    Stat { caption: qsTr("Troops"); Value { id: statSoldier; font.pixelSize: Theme.smallText } }
    Stat {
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
        caption: qsTr("Loyalty")

        Value { id: statLoyal; font.pixelSize: Theme.smallText }
        RoundButton { id: objLoyalInc; icon: "icon/plus"; size: 40 }
    }

    component Stat: RowLayout {
    property alias caption: captionLabel.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 4

    Caption { id: captionLabel; font.pixelSize: Theme.smallestText }
    }
}
