import Velmor

Well {
    id: slot

    property bool compact: false
    readonly property int inset: compact ? 2 : 8
    readonly property int tileSize: compact ? 44 : 56

    Node.controller: "ResearchSlot"
    Node.also: ["ResearchProgressTimer"]
    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: compact ? Theme.touch + 4 : 72
    color: compact ? Theme.glass : Theme.well

    TapArea {
        id: objBusy
        anchors.fill: parent
        visible: false

        RowLayout {
            anchors { fill: parent; leftMargin: slot.compact ? 6 : slot.inset; rightMargin: slot.inset }
            spacing: slot.compact ? Theme.smallGap : Theme.gap

            Tile {
                size: slot.tileSize
                accent: Theme.info
                Picture { id: researchIcon; anchors.fill: parent; anchors.margins: 4 }
            }
            ColumnLayout {
                spacing: 0

                Value {
                    id: researchName
                    Layout.fillWidth: true
                    font.pixelSize: slot.compact ? Theme.smallestText : Theme.normalText
                    mayElide: slot.compact
                    elide: Text.ElideMiddle
                }
                RowLayout {
                    ProgressBar { id: timeBar; implicitWidth: 60; implicitHeight: 12; color: Theme.azure }
                    Value { id: timer; font.pixelSize: slot.compact ? Theme.smallestText : Theme.smallText }
                }
            }
            Button { id: btnSkip; icon: slot.compact ? "icon/skip" : ""; text: slot.compact ? "" : qsTr("Speed up") }
            Button { id: btnFreeSkip; icon: slot.compact ? "icon/check" : ""; text: slot.compact ? "" : qsTr("Free"); color: Theme.jade }
        }
    }

    component Vacant: TapArea {
        id: vacant

        property string icon
        property int tileSize
        property bool compact

        anchors.fill: parent

        RowLayout {
            anchors { fill: parent; leftMargin: vacant.compact ? 6 : 8; rightMargin: Theme.gap }
            spacing: vacant.compact ? Theme.smallGap : Theme.gap

            Tile {
                size: vacant.tileSize
                accent: vacant.interactable ? Theme.rim : Theme.ash
                Picture { anchors.centerIn: parent; size: vacant.tileSize * 0.6; sprite: vacant.icon; grey: !vacant.interactable }
            }
            Label {
                Layout.fillWidth: true
                text: vacant.text
                color: vacant.interactable ? Theme.gold : Theme.disabled
                font.pixelSize: vacant.compact ? Theme.smallText : Theme.normalText
            }
        }
    }

    Vacant { id: objEmpty; compact: slot.compact; tileSize: slot.tileSize; icon: "icon/research"; text: qsTr("Start a research") }
    Vacant {
        id: objDisabled
        compact: slot.compact
        tileSize: slot.tileSize
        icon: "icon/lock"
        text: qsTr("Unlocked by VIP")
        visible: false
    }
}
