import Velmor

Item {
    // Keeps to one line and cuts off what does not fit.
    property bool preview: false
    property alias font: message.font

    Node.controller: "ChatLine"
    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: preview ? 40 : message.implicitHeight

    // Text with links or pictures cannot be elided, so a preview wraps and shows only its first line.
    Item {
        id: view
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (preview ? ellipsis.width : 0)
        height: preview ? ellipsis.height + 2 : message.height
        clip: preview

        Paragraph {
            id: message
            width: parent.width
            wrapMode: preview ? Text.WrapAnywhere : Text.Wrap
            mayElide: preview
            font.pixelSize: preview ? Theme.smallText : Theme.normalText
        }
    }
    Label {
        id: ellipsis
        anchors { left: view.right; verticalCenter: view.verticalCenter }
        visible: message.height > 1.5 * view.height
        text: "…"
        font: message.font
    }
}
