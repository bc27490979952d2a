import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/4"
        caption: qsTr("Gold production")
        researchPosId: 46
        fromLand: true
        hasWorkers: true
    }
}
