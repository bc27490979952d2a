import Velmor

// The two kinds side by side. A reveal dims the whole tab and lifts its own stage above the dimming.
Item {
    id: tab

    Node.controller: "RecruitHeroTabRecruit"
    anchors.fill: parent

    RecruitKindCard {
        id: normal
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: (parent.width - Theme.gap) / 2
        title: qsTr("Common Recruit")
        note: qsTr("Heroes, gold, food and treasures")
        emblem: "icon/recruit"
    }
    RecruitKindCard {
        id: special
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: (parent.width - Theme.gap) / 2
        title: qsTr("Grand Recruit")
        note: qsTr("Rare heroes come far more often")
        emblem: "icon/trophy"
        accent: Theme.goldDark
    }
    Dimming { id: overlayNormal }
    Dimming { id: overlaySpecial }
    RecruitStage {
        id: transNormalEffect
        anchors.horizontalCenter: normal.horizontalCenter
        y: normal.y + normal.stageCenterY - height / 2
        stageSize: normal.stageSize
    }
    RecruitStage {
        id: transSpecialEffect
        anchors.horizontalCenter: special.horizontalCenter
        y: special.y + special.stageCenterY - height / 2
        stageSize: special.stageSize
    }

    component Dimming: Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "black"
        visible: false

        Blocker {}
    }
}
