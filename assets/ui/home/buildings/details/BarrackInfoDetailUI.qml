import Velmor

InfoDetailDialog {
    BreakdownPanel {
        icon: "icon/recruit"
        caption: qsTr("Recruits at a time")
        valueFormat: "{0}"
    }
    BreakdownPanel {
        icon: "icon/morale"
        caption: qsTr("Morale from one training")
        valueFormat: "{0}"
    }
}
