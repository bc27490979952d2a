import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "icon/storage"
        caption: qsTr("Storage capacity")
        valueFormat: "{0}"
        researchPosId: 51
        hasPopularity: false
    }
    BreakdownPanel {
        icon: "icon/safe"
        caption: qsTr("Safe storage")
        valueFormat: "{0}"
        researchPosId: 52
        hasPopularity: false
    }
}
