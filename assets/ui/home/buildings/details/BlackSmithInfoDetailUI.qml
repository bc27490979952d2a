import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/30"
        caption: qsTr("Shields made")
        researchPosId: 40
        hasOther: true
    }
}
