import Velmor

// Looks like an Input, but only shows the text: the platform's keyboard service edits it.
TapArea {
    id: field

    property bool isPassword: false
    property string placeHolderText

    Node.controller: "InputWSA"
    implicitWidth: 200
    implicitHeight: Theme.touch + 2
    opacity: interactable ? 1 : 0.6

    WellRow {
        anchors.fill: parent
        border.color: Theme.rim
        border.width: 2

        Label {
            Layout.fillWidth: true
            mayElide: true
            text: field.text || field.placeHolderText
            color: field.text ? Theme.text : Theme.muted
        }
    }
}
