import Velmor

// Opens a war room: the start on a five-minute grid of the rest of the day.
GuildWarPledgeDialog {
    Node.controller: "RegisterGuildWarUI"
    title: qsTr("Open a War Room")
    confirmText: qsTr("Open the Room")

    RowLayout {
        spacing: Theme.gap

        Picture { sprite: "icon/clock"; size: 30 }
        Caption { text: qsTr("Start") }
        Dropdown { id: hourMatch; implicitWidth: 140 }
        Value { text: ":" }
        Dropdown { id: minMatch; implicitWidth: 140 }
    }
}
