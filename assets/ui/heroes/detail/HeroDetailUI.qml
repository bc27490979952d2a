import Velmor

Dialog {
    Node.controller: "HeroDetailUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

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

            TabBar {
                Tab { id: tabHero; icon: "icon/hero"; text: qsTr("Hero") }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                HeroDetailTabHero { id: detailContentHero; anchors.fill: parent }
            }
        }
    }
}
