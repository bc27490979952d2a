import Velmor

// The foot of an event's tab: its claim control, or what the event says when nothing can be claimed.
Item {
    property alias claim: claim
    property alias status: status

    Layout.fillWidth: true
    implicitHeight: 64

    Button { id: claim; anchors.centerIn: parent; width: 260; main: true; text: qsTr("Claim") }
    Paragraph { id: status; anchors.centerIn: parent; width: parent.width; horizontalAlignment: Text.AlignHCenter }
}
