import Velmor

// A titled panel whose children form a column. Without a height it is as tall as they need.
Panel {
    default property alias content: column.data
    property alias leading: bar.content
    property alias title: bar.title
    property alias titleLabel: bar.titleLabel
    property alias closeButton: bar.closeButton
    property alias spacing: column.spacing
    property int padding: Theme.padding

    implicitWidth: 640
    implicitHeight: bar.y + bar.height + column.implicitHeight + 2 * padding

    Blocker {}
    TitleBar {
        id: bar
        x: parent.border.width
        y: parent.border.width
        width: parent.width - 2 * x
    }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: parent.padding }
        spacing: Theme.gap
    }
}
