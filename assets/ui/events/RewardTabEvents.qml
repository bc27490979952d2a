import Velmor

// One list of the events window: the group's running events on the left, the chosen one's tab on the right. The
// tabs of the group's events are its children.
RowLayout {
    property int eventGroupType: 1
    default property alias content: tabs.data

    Node.controller: "RewardTabEvents"
    anchors.fill: parent
    spacing: Theme.gap

    Item {
        Layout.fillWidth: false
        Layout.preferredWidth: 320
        Layout.fillHeight: true

        Table {
            id: m_tableViewEvent
            anchors.fill: parent
            rowHeight: 88

            Template { EventRewardRow {} }
        }
        EmptyNote { id: emptyNote; text: qsTr("No event of this kind is running now."); visible: false }
    }
    Item {
        id: tabs
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
