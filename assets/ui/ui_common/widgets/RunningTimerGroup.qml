import Velmor

Well {
    property int timerId
    property alias icon: countdown.icon
    readonly property Item textTimer: countdown.label

    Node.controller: "RunningTimerGroup"
    implicitWidth: countdown.implicitWidth + 2 * Theme.gap
    implicitHeight: 40
    color: Theme.glass

    IconValue { id: countdown; anchors.centerIn: parent; icon: "icon/clock"; iconSize: 26 }
}
