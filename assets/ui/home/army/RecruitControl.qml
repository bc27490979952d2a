import Velmor

RowLayout {
    id: control

    property bool main: false
    property bool running: false
    readonly property Item recruitButton: buttonRecruit

    Node.controller: "RecruitControl"
    Layout.fillHeight: false
    spacing: main ? Theme.gap : Theme.smallGap

    Spacer {}
    IconValue {
        visible: control.running
        icon: control.main ? "icon/clock" : ""

        Value { id: recruitTimer; color: Theme.gold }
    }
    Button {
        id: buttonSkipRecruit
        Layout.minimumWidth: control.main ? 190 : 150
        visible: control.running
        main: control.main
        icon: "icon/diamond"
        text: qsTr("Finish")
    }
    Button {
        id: buttonRecruit
        Layout.minimumWidth: control.main ? 240 : 150
        visible: !control.running
        main: control.main
        text: qsTr("Recruit")
    }
    Spacer { visible: control.main }
}
