import Velmor

BarrackJobDialog {
    Node.controller: "BarrackIncreaseMoraleUI"
    title: qsTr("Train the army")
    amountIcon: "icon/train"
    amountCaption: qsTr("Morale to gain")
    leaderHint: qsTr("Choose a hero to lead. The stronger the hero, the more morale.")

    WellColumn { MoraleGauge { id: moraleAfter; caption: qsTr("Morale after training") } }
    Spacer { vertical: true }
    ButtonRow { DialogButton { id: buttonConfirm; Layout.minimumWidth: 240; main: true; text: qsTr("Train") } }
}
