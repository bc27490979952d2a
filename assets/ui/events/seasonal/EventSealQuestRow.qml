import Velmor

// A quest of the seal week: what it asks, what it gives, and the claim once it is done.
WellRow {
    Node.controller: "EventSealQuestRow"
    padding: 8
    spacing: Theme.padding

    Paragraph { id: description; Layout.fillWidth: true; maximumLineCount: 2; elide: Text.ElideRight }
    Row {
        spacing: Theme.smallGap

        GiftItemCell { id: reward1; size: 96 }
        GiftItemCell { id: reward2; size: 96 }
        GiftItemCell { id: reward3; size: 96 }
    }
    Item {
        implicitWidth: 170
        implicitHeight: 60

        Button { id: objGetReward; anchors.fill: parent; main: true; text: qsTr("Claim") }
        Caption { id: objNotFinished; anchors.centerIn: parent; color: Theme.muted; text: qsTr("In progress") }
    }
}
