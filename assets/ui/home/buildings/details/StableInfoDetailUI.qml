import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/33"
        caption: qsTr("Horses raised")
        researchPosId: 43
        hasOther: true
    }
}
