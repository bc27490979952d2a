import Velmor

// A recycling list, or with `columns` a grid. Its children are Templates; the table sizes the cells.
ScrollView {
    id: table

    property real rowHeight: 84
    property int columns: 1
    property real spacing: 8
    // Says why the list is empty.
    property string emptyText
    // Set by each reload.
    property int count: -1

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentWidth: width - (contentHeight > height ? gutter : 0)
    flickableDirection: Flickable.VerticalFlick

    EmptyNote {
        parent: table
        visible: table.count === 0
        text: table.emptyText
    }
}
