import Velmor

// A tactic or stratagem place of a roster cell: its book's picture, or a mark to learn one.
TapArea {
    id: slot

    Node.controller: "HeroListTacticSlot"
    implicitWidth: 54
    implicitHeight: 54

    Well { anchors.fill: parent; selected: slot.pressed }
    Picture { id: icon; anchors.fill: parent; anchors.margins: 4 }
    Picture { id: add; anchors.centerIn: parent; size: 24; sprite: "icon/plus"; opacity: 0.7 }
}
