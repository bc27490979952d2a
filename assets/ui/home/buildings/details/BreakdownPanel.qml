import Velmor

// One effect from its base to its total. What grows on land has more sources than what only a level gives.
WellColumn {
    id: panel

    property alias icon: emblem.sprite
    property alias caption: heading.text
    property string valueFormat: "{0}/h"
    property int researchPosId: 0
    property bool fromLand: false
    property bool hasGovernor: true
    property bool hasWorkers: false
    property bool hasOther: fromLand
    property bool hasPopularity: true
    readonly property Item buildingLevel: fromLand ? buildingLine.source : baseLine.source

    Node.controller: "BreakdownPanel"
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Tile { id: emblem; size: 60 }
        Heading { id: heading; Layout.fillWidth: true }
        Value { id: valTotal; color: Theme.good; font.pixelSize: Theme.titleText }
    }
    Divider {}
    BreakdownLine {
        id: baseLine
        icon: panel.fromLand ? "icon/land" : "icon/build"
        caption: panel.fromLand ? qsTr("Land") : qsTr("Building")
    }
    BreakdownLine { id: governorLine; visible: panel.hasGovernor; icon: "building/1"; caption: qsTr("Governor") }
    BreakdownLine { id: staffLine; icon: "icon/hero"; caption: qsTr("Staff") }
    BreakdownLine { id: buildingLine; visible: panel.fromLand; icon: "icon/build"; caption: qsTr("Building") }
    BreakdownLine { id: researchLine; visible: panel.researchPosId > 0; icon: "icon/research"; caption: qsTr("Research") }
    BreakdownLine { id: vipLine; visible: panel.fromLand; icon: "icon/vip"; caption: qsTr("VIP") }
    BreakdownLine { id: otherLine; visible: panel.hasOther; icon: "icon/flag"; caption: qsTr("Other bonuses") }
    Divider { visible: panel.hasPopularity }
    BreakdownLine { id: workersLine; visible: panel.hasWorkers; icon: "icon/worker"; caption: qsTr("Land worked") }
    BreakdownLine { id: popularityLine; visible: panel.hasPopularity; icon: "icon/loyalty"; caption: qsTr("Popularity") }
}
