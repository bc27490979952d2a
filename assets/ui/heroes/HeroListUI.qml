import Velmor

// A screen of its own: it hides the one below, and stays cached between openings.
Dialog {
    readonly property list<Item> togglesView: [toggleFunction, toggleEquipment, toggleStats, toggleSkill]

    Node.controller: "HeroListUI"
    title: qsTr("Heroes")
    dialogWidth: 1260
    dialogHeight: 1000
    scrim: Theme.panelDark
    tutorial: TutorialClickUI { regionRects: [buttonClose] }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { id: filterIcon; size: 36 }
        Dropdown { id: filter; options: sortNames.names; implicitWidth: 220 }
        TabBar {
            Tab { id: toggleFunction; icon: "icon/rank"; text: qsTr("Duties") }
            Tab { id: toggleEquipment; icon: "icon/equipment"; text: qsTr("Gear") }
            Tab { id: toggleStats; icon: "icon/power"; text: qsTr("Stats") }
            Tab { id: toggleSkill; icon: "icon/research"; text: qsTr("Skills") }
        }
        Button { id: btnTitle; visible: false; Picture { size: 30; sprite: "icon/rank" } Label { text: qsTr("Titles") } }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 320

        Table { id: table; anchors.fill: parent; columns: 2; rowHeight: 156; Template { HeroListCell {} } }
        EmptyNote { id: objEmpty; visible: false; text: qsTr("No hero fits here. Recruit or summon heroes to fill the roster.") }
    }
    HeroSortNames { id: sortNames }
}
