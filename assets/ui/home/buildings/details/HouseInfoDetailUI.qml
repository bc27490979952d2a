import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/7"
        caption: qsTr("Population growth")
        researchPosId: 47
        fromLand: true
    }
}
