import Velmor

ForceSetupDialog {
    Node.controller: "SetupDefenseUI"
    title: qsTr("Defence")
    hint: qsTr("These troops hold your castles while you are away.")
    confirmText: qsTr("Save")
}
