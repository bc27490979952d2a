import Velmor

Item {
    anchors.fill: parent

    RowLayout {
        id: row
        x: 100
        y: 100
        width: 600

        Label { id: line; Layout.fillWidth: true }
    }
}
