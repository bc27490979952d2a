import Velmor

ForceSetupDialog {
    Node.controller: "SetupAttackUI"
    title: qsTr("Attack Force")
    hint: qsTr("Tap a base to choose its hero and soldiers.")
    confirmText: qsTr("Attack")
}
