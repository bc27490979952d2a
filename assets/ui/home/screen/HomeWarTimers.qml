import Velmor

GridLayout {
    Node.controller: "HomeWarTimers"
    Layout.fillWidth: false
    columns: 2
    rowSpacing: Theme.smallGap
    columnSpacing: Theme.smallGap

    HomeActivityTimer { id: guildWarTimer; text: qsTr("Guild War"); icon: "icon/guild"; interactable: true }
    HomeActivityTimer { id: tdcTimer; text: qsTr("Frontier War"); icon: "icon/flag"; interactable: true }
    HomeActivityTimer { id: arenaTimer; text: qsTr("Arena"); icon: "icon/arena"; interactable: true }
    HomeActivityTimer { id: coloaTimer; text: qsTr("Citadel Siege"); icon: "icon/castle"; interactable: true }
}
