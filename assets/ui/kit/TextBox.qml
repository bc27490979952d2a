import Velmor

// An Input of several lines.
InputFrame {
    id: box

    editor: field
    implicitHeight: 160

    Flickable {
        id: view
        anchors.fill: parent
        anchors.margins: Theme.gap
        clip: true
        contentHeight: field.height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: field
            width: view.width
            height: Math.max(implicitHeight, view.height)
            enabled: box.interactable
            color: Theme.text
            selectionColor: Theme.bronze
            font.family: Theme.textFont
            font.pixelSize: Theme.normalText
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            onTextChanged: box.edit(text)
            onEditingFinished: box.endEdit()
            onCursorRectangleChanged: view.contentY = Math.min(cursorRectangle.top,
                                                               Math.max(view.contentY, cursorRectangle.bottom - view.height))
        }
    }
}
