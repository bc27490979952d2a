import Velmor

// The foot of a dialog: cancel on the left, the main action on the right.
RowLayout {
    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignHCenter
    Layout.topMargin: Theme.smallGap
    spacing: Theme.padding
}
