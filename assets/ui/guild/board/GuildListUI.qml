import Velmor

// The board of guilds, six a page. The view-only board lists them without joining or founding.
Item {
    property bool viewOnly: false

    Node.controller: "GuildListUI"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.smallGap

        Table {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: 82
            spacing: Theme.smallGap

            Template { id: joinRows; GuildJoinRow {} }
            Template { id: viewRows; GuildRow {} }
            EmptyNote { id: objEmpty; parent: table; visible: false; text: qsTr("No guild has been founded yet.") }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Button { id: buttonCreate; icon: "icon/plus"; text: qsTr("Found a Guild"); visible: !viewOnly }
            IconButton { id: buttonSearch; icon: "icon/search"; visible: !viewOnly }
            Spacer {}
            RoundButton { id: buttonPrev; icon: "icon/chevron-left"; size: Theme.touch }
            Value { id: pageText; Layout.minimumWidth: 90; horizontalAlignment: Text.AlignHCenter }
            RoundButton { id: buttonNext; icon: "icon/chevron-right"; size: Theme.touch }
        }
    }
}
