import Velmor

// A well that lays its children out from left to right and is as tall as they need.
Well {
    default property alias content: row.data
    property alias spacing: row.spacing
    property int padding: Theme.gap

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.gap
    }
}
