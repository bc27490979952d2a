import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "resource/24"
        caption: qsTr("Peasants trained")
        researchPosId: 48
        fromLand: true
        hasWorkers: true
    }
}
