import Velmor

// The golden arms: three steps of purchases, each with its gear, and the time left.
ColumnLayout {
    property int eventId: 14
    property alias objButton: foot.claim
    property alias statusReward: foot.status
    property alias objGot1: step1.got
    property alias objGot2: step2.got
    property alias objGot3: step3.got

    Node.controller: "EventTabHeroSpecialEquip"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true

        Caption { text: qsTr("Purchases counted") }
        Value { id: statusEvent; color: Theme.goldLight }
        Spacer {}
        Picture { size: 28; sprite: "icon/clock" }
        Value { id: expireTimer; color: Theme.gold }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        GoldenStep { id: step1; caption: qsTr("Step 1"); Item { id: rewardPurchase1; width: row1.width; height: row1.height; Row { id: row1; spacing: 4; PreviewGiftCell {} PreviewGiftCell {} PreviewGiftCell {} } } }
        GoldenStep { id: step2; caption: qsTr("Step 2"); Item { id: rewardPurchase2; width: row2.width; height: row2.height; Row { id: row2; spacing: 4; PreviewGiftCell {} PreviewGiftCell {} PreviewGiftCell {} } } }
        GoldenStep { id: step3; caption: qsTr("Step 3"); Item { id: rewardPurchase3; width: row3.width; height: row3.height; Row { id: row3; spacing: 4; PreviewGiftCell {} PreviewGiftCell {} PreviewGiftCell {} } } }
    }
    EventTabStatus { id: foot }
}
