import Velmor

HeroChoiceDialog {
    Node.controller: "PhatChanUI"
    title: qsTr("Hand out relief")
    heroHint: qsTr("Choose a hero to hand out the food. A clever one needs less of it.")
    confirmText: qsTr("Hand out")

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
}
