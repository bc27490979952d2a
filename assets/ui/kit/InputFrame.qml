import Velmor

// What Input and TextBox share. `editor` is the field inside.
InputBase {
    id: frame

    required property Item editor
    property string placeholder
    property int horizontalAlignment: digits ? Text.AlignHCenter : Text.AlignLeft

    implicitWidth: 200
    implicitHeight: Theme.touch + 2
    opacity: interactable ? 1 : 0.6
    // A key that is refused leaves the cursor where it stood before the key.
    onTextChanged: if (editor.text !== text) {
        const cursor = editor.cursorPosition - (editor.text.length - text.length)
        editor.text = text
        editor.cursorPosition = Math.max(0, Math.min(cursor, text.length))
    }
    // Qt would go on sending keys to the field of a closed dialog.
    onVisibleChanged: if (!visible) editor.focus = false
    onFocusRequested: editor.forceActiveFocus()
    Component.onCompleted: editor.text = text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.darker(Theme.well, 1.5)
        border.color: frame.editor.activeFocus ? Theme.gold : Theme.rim
        border.width: 2
    }
    Label {
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: Theme.touch + 2
        visible: frame.text === "" && frame.editor.preeditText === ""
        text: frame.placeholder
        color: Qt.darker(Theme.muted, 1.4)
        horizontalAlignment: frame.horizontalAlignment
    }
}
