import Velmor

Dialog {
    Node.controller: "RecruitHeroUI"
    dialogWidth: 1180
    dialogHeight: 680
    padding: 14
    keepInstance: true

    TabBar {
        Tab { id: toggleRecruit; icon: "icon/recruit"; text: qsTr("Recruit") }
        Tab { id: toggleSummon; icon: "icon/hero"; text: qsTr("Summon a Hero") }
        Tab {
            id: toggleExplore
            icon: "icon/patrol"
            text: qsTr("Patrol")

            Badge {
                id: imageNotifyExplore

                // Patrols are left today, but the last one is still out.
                property bool waiting: false

                visible: false
                color: waiting ? Theme.azure : Theme.alert

                Picture { anchors.centerIn: parent; size: 12; sprite: "icon/hourglass"; visible: parent.waiting }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecruitHeroTabRecruit { id: tabRecruit; visible: false }
        RecruitHeroTabSummon { id: tabSummon; visible: false }
        RecruitHeroTabExplore { id: tabExplore; visible: false }
    }
}
