import Velmor

RowLayout {
    Node.controller: "GameGuideTab"
    spacing: Theme.gap

    Table {
        id: tableViewHeader
        Layout.fillWidth: false
        Layout.preferredWidth: 300
        rowHeight: 64
        emptyText: qsTr("Nothing is written on this subject yet.")

        Template { GameGuideHeaderRow {} }
    }
    WellColumn {
        Layout.fillHeight: true
        padding: Theme.padding
        spacing: Theme.gap

        Heading { id: topicTitle; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
        Divider { visible: topicTitle.text !== "" }
        ScrollColumn {
            id: contentView
            spacing: Theme.padding

            Template { id: paragraphs; GameGuideContentRow {} }
        }
    }
}
