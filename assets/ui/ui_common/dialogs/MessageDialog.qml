import Velmor

// Abstract: a message that scrolls when it is long. Children go below it.
Dialog {
    property alias icon: emblem.sprite

    dialogWidth: 610

    Picture { id: emblem; Layout.alignment: Qt.AlignHCenter; size: 64; visible: sprite !== "" }
    ScrollColumn {
        implicitHeight: contentHeight

        Paragraph {
            id: textMessage
            Layout.leftMargin: Theme.gap
            Layout.minimumHeight: emblem.visible ? Theme.touch : 84
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            lineHeight: 1.1
        }
    }
}
