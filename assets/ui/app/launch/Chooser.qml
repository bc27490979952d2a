import Velmor

// Abstract: a short list of choices in front of the title picture.
Item {
    default property alias content: choices.data
    property alias title: heading.text

    TitleBackdrop {}

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.64 - height / 2
        width: 440
        height: choices.implicitHeight + 2 * Theme.padding

        ColumnLayout {
            id: choices
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            Heading { id: heading; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
