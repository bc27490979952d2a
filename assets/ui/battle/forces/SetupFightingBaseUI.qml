import Velmor

// The bases of a force, one a tab: the heroes on the left, the chosen base on the right.
Dialog {
    property list<Item> toggles: [tab0, tab1, tab2, tab3, tab4, tab5]

    Node.controller: "SetupFightingBaseUI"
    title: qsTr("Set Up the Bases")
    dialogWidth: 1200
    dialogHeight: 700
    // The picker lists "nobody" first.
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonConfirm]; heroSelectList: heroSelectList; offsetHero: 1 }

    TabBar {
        BaseTab { id: tab0; number: 1 }
        BaseTab { id: tab1; number: 2 }
        BaseTab { id: tab2; number: 3 }
        BaseTab { id: tab3; number: 4 }
        BaseTab { id: tab4; number: 5 }
        BaseTab { id: tab5; number: 6 }
    }
    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.preferredWidth: 1 }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            FightingBasePageUI { id: fightingPage; Layout.fillHeight: false }
            Spacer { Layout.fillHeight: true; Layout.minimumHeight: 0 }
            DialogButton { id: buttonConfirm; Layout.fillWidth: true; main: true; text: qsTr("Confirm") }
        }
    }

    component BaseTab: Tab {
        property int number

        text: "" + number
        icon: "icon/castle"

        Item {
            id: deployedGroup
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
            width: 44
            height: 44
            visible: false

            Picture { id: deployedHero; anchors.fill: parent }
        }
        Picture {
            id: objLock
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 }
            size: 30
            sprite: "icon/lock"
            visible: false
        }
    }
}
