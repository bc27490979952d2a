import Velmor

TapArea {
    id: cell

    // The research's position, by which the tutorials find the cell.
    property int tutorialCellId: 0
    property int column: 1
    property int row: 1
    property int levels: 0
    // -1 while it is locked.
    property int level: 0
    property bool running: false
    readonly property bool locked: level < 0
    readonly property color accent: running ? Theme.info : locked ? Theme.ash : level >= levels ? Theme.gold : Theme.rim

    Node.controller: "ResearchCell"
    Node.also: ["ResearchProgressTimer"]
    implicitWidth: 244
    implicitHeight: 90

    Face {
        readonly property bool framed: true

        anchors.fill: parent
        base: cell.locked ? Theme.panelDark : cell.pressed ? Theme.panel : cell.level > 0 ? Qt.darker(Theme.bronze, 1.7) : Theme.panelLight
        border.color: cell.accent

        Tile {
            id: tile
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            size: 70
            accent: cell.accent

            Picture { id: icon; anchors.fill: parent; anchors.margins: 6; grey: cell.locked; opacity: cell.locked ? 0.45 : 1 }
            Picture { anchors { right: parent.right; bottom: parent.bottom; margins: 3 } size: 26; sprite: "icon/lock"; visible: cell.locked }
        }
        Paragraph {
            id: researchName
            anchors { left: tile.right; right: parent.right; top: parent.top; bottom: standing.top }
            anchors { leftMargin: 8; rightMargin: cell.running ? Theme.touch / 2 : 8; topMargin: 4 }
            verticalAlignment: Text.AlignVCenter
            lineHeight: 0.85
            font.pixelSize: cell.running ? Theme.smallestText : Theme.smallText
            font.bold: true
            color: cell.locked ? Theme.muted : Theme.text
        }
        Item {
            id: standing
            anchors { left: researchName.left; right: researchName.right; bottom: parent.bottom; bottomMargin: 8 }
            height: 24

            LevelPips {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 50
                visible: !cell.running
                levels: cell.levels
                level: cell.level
            }
            Value { id: timer; height: parent.height; visible: cell.running; font.pixelSize: Theme.smallestText; color: Theme.info }
            Value {
                id: progress
                anchors.right: parent.right
                anchors.rightMargin: cell.running ? 4 : 0
                height: parent.height
                font.pixelSize: Theme.smallestText
                color: cell.level > 0 ? Theme.gold : Theme.muted
            }
        }
    }
    Picture { id: kingdomBenefit; x: -10; y: -6; size: 34; visible: false }
    // Made for a research under way; a tree has one at most.
    Template {
        id: skipButtons

        Item {
            x: cell.width - Theme.touch / 2
            y: (cell.height - Theme.touch) / 2

            RoundButton { id: btnSkip; size: Theme.touch; icon: "icon/skip"; color: Theme.azure; visible: false }
            RoundButton { id: btnFreeSkip; size: Theme.touch; icon: "icon/check"; color: Theme.jade; visible: false }
        }
    }
}
