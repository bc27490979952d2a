import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/32"
        caption: qsTr("Elephants raised")
        researchPosId: 42
        hasOther: true
    }
}
