import Velmor

// One announcement of the realm.
Well {
    Node.controller: "NewsCell"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.smallGap

        Heading { id: title; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: date; color: Theme.muted; font.pixelSize: Theme.smallText }
        Paragraph { id: content; Layout.fillWidth: true; Layout.fillHeight: true; wrapMode: Text.Wrap }
    }
}
