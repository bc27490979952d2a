import Velmor

// One line. placeholder, limit, password, digits, allowNegative, keepsFocus
InputFrame {
    id: input

    property alias color: field.color
    property bool keepsFocus: false

    editor: field

    TextInput {
        id: field
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        enabled: input.interactable
        color: Theme.text
        selectionColor: Theme.bronze
        selectByMouse: true
        activeFocusOnTab: true
        font.family: Theme.textFont
        font.pixelSize: Theme.normalText
        font.bold: input.digits
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        echoMode: input.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: input.digits ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: input.edit(text)
        // Enter leaves the field, or a second one would repeat the request from under the loading overlay. A field
        // whose sends show no overlay, such as the chat's, may keep the focus for the next line.
        onAccepted: { focus = input.keepsFocus; input.submit() }
        onActiveFocusChanged: if (!activeFocus) input.endEdit()
    }
}
