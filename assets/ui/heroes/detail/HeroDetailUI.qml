import Velmor

Dialog {
    Node.controller: "HeroDetailUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true
    tutorial: TutorialClickUI { regionRects: [buttonClose] }

    readonly property Item heroName: textTitle

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        ColumnLayout {
            id: objCanvasScroll
            Layout.preferredWidth: 210
            Layout.fillWidth: false
            Layout.fillHeight: true

            Table {
                id: selector
                rowHeight: 96

                Template { HeroDetailSelectCell {} }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            RowLayout {
                spacing: Theme.gap

                TabBar {
                    Tab { id: tabHero; icon: "icon/hero"; text: qsTr("Hero") }
                    Tab { id: tabSkill; icon: "icon/skill"; text: qsTr("Skills") }
                    Tab { id: tabLienKet; icon: "icon/link"; text: qsTr("Links") }
                }
                Button { id: objRetire; color: Theme.vermilion; icon: "icon/exit"; text: qsTr("Retire") }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                HeroDetailTabHero { id: detailContentHero; anchors.fill: parent }
                // Made the first time their tab is chosen.
                Template { id: skillPart; HeroDetailTabSkill { id: detailContentSkill } }
                Template { id: linksPart; HeroDetailTabLienKet { id: detailLienKetHero; anchors.fill: parent } }
            }
        }
    }
    // What a retired hero left behind, over the whole screen until it is tapped away.
    data: [
        Item {
            id: overlay
            parent: frame
            anchors.fill: parent
            visible: false
            z: 10

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
            TapArea { id: buttonOverlay; anchors.fill: parent }
            Panel {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.padding, giftsColumn.implicitWidth + 2 * Theme.padding)
                height: giftsColumn.implicitHeight + 2 * Theme.padding

                ColumnLayout {
                    id: giftsColumn
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("The hero leaves you"); font.pixelSize: Theme.headingText }
                    Flow {
                        Layout.preferredWidth: Math.min(implicitWidth, 800)
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.gap

                        Template { id: listGifts; InventoryItemCell { detail: true } }
                    }
                    Caption { Layout.alignment: Qt.AlignHCenter; text: qsTr("Tap to continue"); color: Theme.muted }
                }
            }
        }
    ]
}
