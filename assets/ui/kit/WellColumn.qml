import Velmor

// A well that lays its children out from top to bottom and is as tall as they need.
Well {
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.gap

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.smallGap
    }
}
