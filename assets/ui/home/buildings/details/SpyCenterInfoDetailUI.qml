import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "icon/spy"
        caption: qsTr("Spy points")
        valueFormat: "{0}"
        researchPosId: 56
        hasGovernor: false
    }
}
