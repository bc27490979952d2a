import Velmor

// Spoils of War: gifts for the attacks and defences won.
ColumnLayout {
    property int eventId: 7
    property alias btnReceive: foot.claim
    property alias receiveStatus: foot.status

    Node.controller: "EventTabFighting"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { size: 48; sprite: "icon/attack" }
        Value { id: atkCount; Layout.fillWidth: true; elide: Text.ElideRight }
        IconValue { icon: "resource/4"; Value { id: atkGift; color: Theme.goldLight } }
    }
    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { size: 48; sprite: "icon/defence" }
        Value { id: defCount; Layout.fillWidth: true; elide: Text.ElideRight }
        IconValue { icon: "resource/4"; Value { id: defGift; color: Theme.goldLight } }
    }
    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { size: 48; sprite: "icon/battle" }
        Value { id: atkCount2; Layout.fillWidth: true; elide: Text.ElideRight }
        InventoryItemCell { id: atkGift2; size: 72 }
    }
    Spacer { vertical: true }
    EventTabStatus { id: foot }
}
