import Velmor

BuildingDialog {
    Node.also: ["DialogAnim", "SpyCenterUI"]
    effectIcon: "icon/spy"
    effectCaption: qsTr("Spy points")
    effectFormat: "{0}"

    WellRow {
        Picture { sprite: "icon/scout" }
        ColumnLayout {
            spacing: Theme.smallGap

            Value { id: spyLevel; Layout.fillWidth: true; color: Theme.gold }
            Paragraph { id: spyEffect; font.pixelSize: Theme.smallText }
        }
        Button { id: buttonBenefits; Layout.minimumWidth: 150; text: qsTr("All levels") }
    }
}
