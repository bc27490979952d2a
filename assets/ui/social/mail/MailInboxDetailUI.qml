import Velmor

// One mail: its words, its goods, and what may be done with it.
Dialog {
    Node.controller: "MailInboxDetailUI"
    title: qsTr("Mail")
    dialogWidth: 820
    dialogHeight: 640

    WellColumn {
        Layout.fillWidth: true
        spacing: 2

        Heading { id: title; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
        RowLayout {
            Layout.fillWidth: true

            Caption { id: sender; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.muted }
            Caption { id: date; color: Theme.muted; font.pixelSize: Theme.smallText }
        }
    }
    Well {
        id: backgroundContent
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors { fill: parent; margins: Theme.padding; rightMargin: Theme.gap }

            Paragraph { id: content; Layout.fillWidth: true; wrapMode: Text.Wrap }
        }
    }
    Well {
        id: objRewards
        Layout.fillWidth: true
        implicitHeight: 120

        ScrollView {
            anchors { fill: parent; margins: Theme.gap }
            contentWidth: rewardRow.implicitWidth
            flickableDirection: Flickable.HorizontalFlick

            Row {
                id: rewardRow
                spacing: Theme.gap

                Template { id: equipmentSample; InventoryCell {} }
                Template { id: gemSample; InventoryGemCell {} }
                Template { id: itemSample; InventoryItemCell {} }
                Template { id: resourceSample; GiftResourceCell {} }
            }
        }
    }
    ButtonRow {
        DialogButton { id: objDelete; text: qsTr("Delete"); red: true }
        DialogButton { id: objReply; text: qsTr("Reply"); icon: "icon/edit" }
        DialogButton { id: objReceive; text: qsTr("Receive"); icon: "icon/gift"; main: true }
    }
}
