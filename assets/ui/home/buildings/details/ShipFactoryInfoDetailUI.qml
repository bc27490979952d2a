import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/34"
        caption: qsTr("Ships built")
        researchPosId: 44
        hasOther: true
    }
}
