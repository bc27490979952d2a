import Velmor

// Abstract: purchases earn gifts to open one at a time before the event ends. The gifts are a grid that scrolls,
// since the server may send any number of them.
ColumnLayout {
    property int eventId
    property alias objGetReward: foot.claim
    property alias status: foot.status
    property alias heading: heading.text
    property int giftSize: 104
    property int giftColumns: 5

    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Heading { id: heading; Layout.fillWidth: true; elide: Text.ElideRight }
        RowLayout {
            id: timerGroup

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: timer; color: Theme.gold }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        WellRow {
            Layout.fillWidth: true

            Caption { text: qsTr("Bought during the event"); Layout.fillWidth: true; elide: Text.ElideRight }
            Value { id: purchasedCash; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        }
        WellRow {
            Layout.fillWidth: true

            Caption { text: qsTr("Gifts to open"); Layout.fillWidth: true; elide: Text.ElideRight }
            Value { id: numOfGifts; font.pixelSize: Theme.headingText }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.padding

            Caption { text: qsTr("A gift may hold"); Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            Table {
                id: gifts

                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: giftColumns * giftSize + (giftColumns - 1) * spacing + gutter
                columns: giftColumns
                rowHeight: giftSize
                spacing: Theme.gap

                Template { GiftItemCell { size: giftSize } }
            }
        }
    }
    EventTabStatus { id: foot }
}
