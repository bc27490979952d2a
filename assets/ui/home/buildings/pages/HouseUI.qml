import Velmor

BuildingDialog {
    Node.also: ["DialogAnim", "HouseUI"]
    effectIcon: "resource/7"
    effectCaption: qsTr("Population growth")
    hasLand: true

    StatRow {
        icon: "icon/population"
        caption: qsTr("Population")

        ProgressBar {
            id: popBar
            implicitWidth: 260
            implicitHeight: 34

            RowLayout {
                anchors.centerIn: parent
                spacing: 0

                Value { id: currentPop; outlined: true }
                Value { text: "/"; outlined: true }
                Value { id: maxPop; outlined: true }
            }
        }
    }
    WellRow {
        id: supportGroup
        selected: true

        Picture { sprite: "icon/gift" }
        Paragraph { id: supportPop; color: Theme.gold }
        Button { id: buttonTakeSupport; Layout.minimumWidth: 150; text: qsTr("Let them in"); color: Theme.jade }
    }
}
