import Velmor

Item {
    id: popup

    // A draw: rows of five.
    property bool multi: false
    readonly property Item giftTitle: frame.titleLabel

    Node.controller: "GiftCodeRewardsUI"
    anchors.fill: parent

    TapArea {
        id: backdrop
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    DialogFrame {
        id: frame

        anchors.centerIn: parent
        width: Math.max(560, Math.max(grid.implicitWidth, heroRows.implicitWidth) + 4 * Theme.padding + Theme.gap)
        height: Math.min(implicitHeight, popup.height - 2 * Theme.padding)
        closeButton.visible: false
        leading: Picture { Layout.leftMargin: Theme.gap; size: 40; sprite: "icon/gift" }

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.max(96, list.contentHeight) + 2 * Theme.padding

            ScrollColumn {
                id: list
                anchors { fill: parent; margins: Theme.padding; rightMargin: Theme.gap }

                Grid {
                    id: grid

                    readonly property int count: Math.max(1, visibleChildren.length)

                    Layout.alignment: Qt.AlignHCenter
                    // Otherwise at most seven across, in rows as even as they can be.
                    columns: popup.multi ? 5 : Math.ceil(count / Math.ceil(count / 7))
                    spacing: Theme.gap

                    Template { id: giftResource; GiftResourceCell {} }
                    Template { id: giftItem; InventoryItemCell {} }
                    Template { id: giftGem; InventoryGemCell {} }
                    Template { id: giftEquip; InventoryCell {} }
                    Template { id: giftHero; GiftHeroTile { id: heroTile } }
                }
                Grid {
                    id: heroRows
                    Layout.alignment: Qt.AlignHCenter
                    columns: 2
                    spacing: Theme.gap

                    Template { id: heroExp; BattleRewardHeroExp {} }
                }
            }
            EmptyNote { id: emptyNote; text: qsTr("Nothing this time.") }
        }
        // Keeps its height while the button waits for the reveal.
        ButtonRow {
            Layout.preferredHeight: buttonConfirm.implicitHeight

            DialogButton { id: buttonConfirm; main: true }
        }
    }
    Template { id: multiEffects; RecruitAnimEffect {} }
}
