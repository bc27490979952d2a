import Velmor

Dialog {
    Node.controller: "HeroTitleDetailUI"
    title: qsTr("General's title")
    dialogWidth: 560
    instant: true

    Heading { id: titleName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
    StatRow { id: rowStr; icon: "icon/attack"; caption: qsTr("Strength"); Value { id: bonusStr; color: Theme.good } }
    StatRow { id: rowInt; icon: "icon/research"; caption: qsTr("Intelligence"); Value { id: bonusInt; color: Theme.good } }
    StatRow { id: rowSoldiers; icon: "icon/army"; caption: qsTr("Soldiers"); Value { id: bonusSoldiers; color: Theme.good } }
}
