import Velmor

// For all five factories.
BuildingDialog {
    Node.also: ["DialogAnim", "FactoryEquipBuildingUI"]
    effectIcon: "icon/production"
    effectCaption: qsTr("Production")

    WellRow {
        Tile { id: equipMaterial; size: 96 }
        ColumnLayout {
            spacing: 0

            Heading { id: equipName; Layout.fillWidth: true }
            Paragraph { text: qsTr("Made here without workers, and used to equip your recruits."); color: Theme.muted; font.pixelSize: Theme.smallText }
        }
    }
}
