import Velmor

// A column that scrolls when it is too tall.
ScrollView {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentWidth: width
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick

    ColumnLayout {
        id: column
        width: view.width - view.gutter
        spacing: Theme.gap
    }
}
