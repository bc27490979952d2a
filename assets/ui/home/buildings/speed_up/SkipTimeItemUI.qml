import Velmor

Dialog {
    Node.controller: "SkipTimeItemUI"
    Node.also: ["DialogAnim", "FastUseTimeItemsUI"]
    title: qsTr("Speed up")

    WellRow {
        Picture { size: 52; sprite: "icon/hourglass" }
        Value { id: timer; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.titleText }
        Button { id: btnFreeSkip; visible: false; main: true; text: qsTr("Finish free") }
        Button {
            id: btnSkipNow
            main: true
            text: qsTr("Finish now")

            Picture { size: 30; sprite: "icon/diamond" }
            Value { id: costFinish }
        }
    }
    ColumnLayout {
        id: shopItems
        spacing: 8

        SkipTimeItemRow { shopId: 12 }
        SkipTimeItemRow { shopId: 13 }
        SkipTimeItemRow { shopId: 14 }
        SkipTimeItemRow { shopId: 15 }
    }
    Caption { Layout.alignment: Qt.AlignHCenter; text: qsTr("Hold the button to use several.") }
}
