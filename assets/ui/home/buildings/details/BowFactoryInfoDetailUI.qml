import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/31"
        caption: qsTr("Bows made")
        researchPosId: 41
        hasOther: true
    }
}
