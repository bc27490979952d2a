import Velmor

WellRow {
    property int giftId: 1

    Node.controller: "AccountRewardWell"

    Spacer {}
    Label { text: qsTr("One-time gift"); color: Theme.muted }
    Picture { id: rewardIcon; size: 40 }
    Value { id: turnReward; color: Theme.gold; font.pixelSize: Theme.titleText }
    Spacer {}
}
