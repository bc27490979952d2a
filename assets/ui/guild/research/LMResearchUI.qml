import Velmor

// The guild's research, line by line, and the points the player can pour in; every point poured in is a coin.
Dialog {
    Node.controller: "LMResearchUI"
    title: qsTr("Guild Research")
    dialogWidth: 1120
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { text: qsTr("Guild points") }
        IconValue { id: pointsValue; icon: "icon/guild" }
        Caption { text: qsTr("Guild coins") }
        IconValue { id: coinsValue; icon: "resource/41" }
        Spacer {}
        Caption { text: qsTr("Hold to pour points"); color: Theme.muted }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 100
        spacing: Theme.smallGap

        Template { LMResearchCell {} }
    }
}
