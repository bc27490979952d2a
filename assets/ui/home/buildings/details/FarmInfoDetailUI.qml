import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/3"
        caption: qsTr("Food production")
        researchPosId: 45
        fromLand: true
        hasWorkers: true
    }
}
