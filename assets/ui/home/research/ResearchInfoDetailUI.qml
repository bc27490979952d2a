import Velmor

Dialog {
    Node.controller: "ResearchInfoDetailUI"
    title: qsTr("Academy")
    dialogWidth: 720

    WellColumn {
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Tile { size: 60; sprite: "icon/research" }
            Heading { Layout.fillWidth: true; text: qsTr("Research time") }
            Value { id: total; color: Theme.good; font.pixelSize: Theme.titleText }
        }
        Divider {}
        BreakdownLine { id: buildingLine; icon: "icon/build"; caption: qsTr("Building") }
        BreakdownLine { id: staffLine; icon: "icon/hero"; caption: qsTr("Staff") }
        BreakdownLine { id: researchLine; icon: "icon/research"; caption: qsTr("Research") }
        BreakdownLine { id: vipLine; icon: "icon/vip"; caption: qsTr("VIP") }
        BreakdownLine { id: otherLine; icon: "icon/flag"; caption: qsTr("Other bonuses") }
        Divider {}
        BreakdownLine { id: popularityLine; icon: "icon/relief"; caption: qsTr("Popularity") }
    }
    Paragraph {
        text: qsTr("Only the academy of your capital shortens research.")
        color: Theme.muted
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignHCenter
    }
}
