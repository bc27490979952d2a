import Velmor

BuildingDialog {
    Node.also: ["DialogAnim", "WarehouseUI"]
    effectIcon: "icon/storage"
    effectCaption: qsTr("Capacity")
    effectFormat: "+{0}"
    staffAside: true

    StatRow { icon: "icon/safe"; caption: qsTr("Safe from plunder"); Value { id: safeAmount; color: Theme.good } }
    WellColumn {
        RowLayout {
            spacing: Theme.gap

            Heading { Layout.fillWidth: true; text: qsTr("This warehouse holds"); font.pixelSize: Theme.normalText }
            Caption { Layout.preferredWidth: 130; text: qsTr("At most"); horizontalAlignment: Text.AlignRight }
            Caption { Layout.preferredWidth: 130; text: qsTr("Kept safe"); horizontalAlignment: Text.AlignRight }
        }
        Divider {}
        Template {
            id: goods

            RowLayout {
                spacing: Theme.gap

                Picture { id: icon; size: 36 }
                Label { id: name; Layout.fillWidth: true; color: Theme.muted }
                Value { id: max; Layout.preferredWidth: 130; horizontalAlignment: Text.AlignRight }
                Value { id: safe; Layout.preferredWidth: 130; horizontalAlignment: Text.AlignRight; color: Theme.good }
            }
        }
    }
}
