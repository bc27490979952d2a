import Velmor

// Acting before the lock is over, for a resource or for diamonds.
Dialog {
    Node.controller: "GuildWarSkipMoveUI"
    title: qsTr("Act at Once")
    dialogWidth: 640
    // It closes itself the moment the lock is over, so it comes and goes without sliding.
    instant: true

    Paragraph { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: qsTr("Your force may act again in") }
    IconValue {
        id: timerRow
        Layout.alignment: Qt.AlignHCenter
        icon: "icon/hourglass"
        iconSize: 30
        label.font.pixelSize: Theme.titleText
        label.color: Theme.gold
    }
    readonly property Item textTimer: timerRow.label
    ButtonRow {
        DialogButton {
            id: buttonResource
            text: qsTr("Pay")

            GiftResourceCell { id: costResource; size: 52 }
        }
        DialogButton {
            id: buttonCash
            text: qsTr("Pay")
            main: true

            Picture { size: 28; sprite: "icon/diamond" }
            Value { id: costCash }
        }
    }
}
