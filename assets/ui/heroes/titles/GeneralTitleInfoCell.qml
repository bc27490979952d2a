import Velmor

RowLayout {
    Node.controller: "GeneralTitleInfoCell"
    Layout.fillWidth: true
    spacing: Theme.smallGap

    Label { id: titleName; Layout.fillWidth: true; font.pixelSize: Theme.smallText; mayElide: true }
    Value { id: bonusLeft; Layout.preferredWidth: 64; color: Theme.good; font.pixelSize: Theme.smallText }
    Value { id: bonusRight; Layout.preferredWidth: 64; color: Theme.good; font.pixelSize: Theme.smallText }
}
