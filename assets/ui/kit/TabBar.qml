import Velmor

RowLayout {
    Node.toggleGroup: true
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap
}
