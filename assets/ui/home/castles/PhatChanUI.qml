import Velmor

Dialog {
    Node.controller: "PhatChanUI"
    title: qsTr("Hand out relief")
    dialogWidth: 1140
    dialogHeight: 690

    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.preferredWidth: 1 }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            HeroAssignDetail {
                id: heroExecute
                compact: true
                emptyText: qsTr("Choose a hero to hand out the food. A clever one needs less of it.")
            }
            StatRow {
                icon: "icon/loyalty"
                caption: qsTr("Popularity")

                Value { id: popularityNow }
                Picture { size: 26; sprite: "icon/arrow-right" }
                Value { id: morale; font.pixelSize: Theme.headingText }
            }
            AmountPicker { id: points; icon: "icon/relief"; caption: qsTr("Raise by") }
            WellColumn {
                CostRow { id: costTime }
                CostRow { id: costFood }
            }
            Spacer { vertical: true }
            Button { id: buttonConfirm; Layout.fillWidth: true; main: true; text: qsTr("Hand out") }
        }
    }
}
