import Velmor

// Abstract: a building's next level. A variant names its effect, and the second one if it has two.
Dialog {
    property alias effectIcon: effect.icon
    property alias effectCaption: effect.caption
    property string effectFormat: "+{0}%"
    property alias secondIcon: secondEffect.icon
    property alias secondCaption: secondEffect.caption
    property string secondFormat: "+{0}"
    property string requirementFormat: qsTr("Needs the Governor's Hall at level {0}")
    readonly property string titleFormat: qsTr("Upgrade: {0}")

    Node.controller: "BuildingUpradeUI"
    dialogWidth: 880
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonUpgrade] }

    RowLayout {
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            BuildingPortrait { id: buildingTile; Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: false
                spacing: Theme.gap

                Value { id: nameFrom; font.pixelSize: Theme.headingText }
                Picture { size: 26; sprite: "icon/arrow-right" }
                Value { id: nameTo; color: Theme.good; font.pixelSize: Theme.headingText }
            }
        }
        ColumnLayout {
            spacing: Theme.smallGap

            Heading { text: qsTr("Benefits") }
            WellColumn {
                EffectChange { id: effect }
                EffectChange { id: secondEffect; visible: caption !== "" }
            }
            Heading { text: qsTr("Cost") }
            WellColumn {
                Layout.fillHeight: true

                CostRow { id: goldCost }
                CostRow { id: foodCost }
                CostRow { id: itemCost }
                FigureRow { icon: "icon/clock"; caption: qsTr("Building time"); Value { id: timer } }
            }
        }
    }
    ButtonRow {
        id: objUpgrade

        DialogButton {
            id: buttonUpgradeCash
            text: qsTr("At once")

            Picture { size: 30; sprite: "icon/diamond" }
            Value { id: cashCost }
        }
        DialogButton { id: buttonUpgrade; main: true; icon: "icon/upgrade"; text: qsTr("Upgrade") }
    }
    WellRow {
        id: objRequirement
        visible: false

        Spacer {}
        Picture { size: 36; sprite: "icon/lock" }
        Value { id: requirement; color: Theme.bad }
        Spacer {}
    }
}
