import Velmor

// What a complete set gives at each quality.
Dialog {
    component QualityRow: WellRow {
        property alias icon: qualityIcon
        property alias effect: effectText

        Picture { id: qualityIcon; size: 48; Layout.alignment: Qt.AlignTop }
        Paragraph { id: effectText }
    }

    property list<Item> qualityIcons: [row1.icon, row2.icon, row3.icon, row4.icon, row5.icon]
    property list<Item> setEffects: [row1.effect, row2.effect, row3.effect, row4.effect, row5.effect]

    Node.controller: "EquipmentQualityInfoUI"
    title: qsTr("Set Bonuses")
    dialogWidth: 860

    Heading {
        id: setName
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.capitalization: Font.AllUppercase
    }
    QualityRow { id: row1 }
    QualityRow { id: row2 }
    QualityRow { id: row3 }
    QualityRow { id: row4 }
    QualityRow { id: row5 }
}
