import Velmor

// Abstract: moves land between the waste and a building, which a variant names.
Dialog {
    property alias landIcon: shareIcon.sprite
    property alias landCaption: shareCaption.text

    Node.controller: "BuildingExploreLandUI"
    title: qsTr("Explore land")
    dialogWidth: 1180

    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.preferredWidth: 1 }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            HeroAssignDetail {
                id: heroExecute
                compact: true
                emptyText: qsTr("Choose a hero to lead the work. A wiser one can move more land.")
            }
            WellColumn {
                RowLayout {
                    Picture { size: 36; sprite: "icon/land" }
                    Label { Layout.fillWidth: true; text: qsTr("Waste land"); color: Theme.muted }
                    Value { id: emptyLand }
                }
                RowLayout {
                    Picture { id: shareIcon; size: 36 }
                    Label { id: shareCaption; Layout.fillWidth: true; color: Theme.muted }
                    Value { id: buildingLand; color: Theme.gold }
                }
            }
            WellColumn {
                AmountPicker { id: landChange; icon: "icon/explore"; caption: qsTr("Land to move") }
                RowLayout {
                    Caption { text: qsTr("Abandon land") }
                    Value { id: minLand; font.pixelSize: Theme.smallText }
                    Spacer {}
                    Caption { text: qsTr("Clear land") }
                    Value { id: maxLand; font.pixelSize: Theme.smallText }
                }
            }
            RowLayout {
                spacing: Theme.gap

                WellRow { CostRow { id: costTime } }
                DialogButton { id: buttonConfirm; main: true; text: qsTr("Confirm") }
            }
        }
    }
}
