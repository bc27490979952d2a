import Velmor

// Changes the skill again and again until the hero has the one that is picked.
Dialog {
    Node.controller: "AutoChangeHeroSkillUI"
    title: qsTr("Automatic change")
    dialogWidth: 900
    dialogHeight: 640

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        WellRow {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Tile { id: currentSkillIcon; size: 76 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Caption { text: qsTr("Skill now") }
                Value { id: currentSkillName; Layout.fillWidth: true; elide: Text.ElideRight }
            }
        }
        WellRow {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Tile { id: selectedSkillIcon; size: 76; accent: Theme.gold }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Caption { text: qsTr("Wanted skill") }
                Dropdown { id: selectedSkillFilter; Layout.fillWidth: true }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: table
            anchors.fill: parent
            anchors.margins: Theme.gap
            rowHeight: 40
            emptyText: qsTr("Each new skill is listed here with its price.")

            Template { Value { elide: Text.ElideRight } }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding

        Caption { text: qsTr("Each change") }
        RowLayout {
            id: costFree
            Layout.fillWidth: false
            visible: false

            Picture { size: 30; sprite: "icon/gift" }
            Value { id: costFreeText; color: Theme.good }
        }
        RowLayout {
            id: costCashHolder
            Layout.fillWidth: false

            Picture { size: 30; sprite: "icon/diamond" }
            Value { id: costCash }
        }
        Spacer {}
        Button { id: btnAction; Layout.minimumWidth: 220; main: true; text: qsTr("Start") }
    }
}
