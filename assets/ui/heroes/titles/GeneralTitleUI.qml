import Velmor

// A screen of its own: it hides the one below.
Dialog {
    id: screen

    readonly property list<Item> titleCells: [cell1, cell2, cell3, cell4, cell5, cell6, cell7, cell8, cell9, cell10, cell11, cell12]

    Node.controller: "GeneralTitleUI"
    title: qsTr("Generals' titles")
    dialogWidth: 1240
    instant: true

    WellRow {
        spacing: Theme.padding

        HeroDetailCell { id: heroDetailCell; size: 96 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Caption { text: qsTr("Warlord") }
            Heading { id: warlordName; Layout.fillWidth: true }
        }
        DialogButton { id: buttonDetail; text: qsTr("Warlord titles") }
        DialogButton { id: buttonWarlord; main: true; text: qsTr("Change warlord") }
    }
    Caption { text: qsTr("Military ranks raise strength, court ranks intelligence; both raise the soldiers a hero leads.") }
    GridLayout {
        Layout.fillWidth: true
        columns: 6
        columnSpacing: Theme.smallGap
        rowSpacing: Theme.smallGap

        GeneralTitleCell { id: cell1; titleId: 1; researchId: 3301 }
        GeneralTitleCell { id: cell2; titleId: 2; researchId: 3302 }
        GeneralTitleCell { id: cell3; titleId: 3; researchId: 3303 }
        GeneralTitleCell { id: cell4; titleId: 4; researchId: 3304 }
        GeneralTitleCell { id: cell5; titleId: 5; researchId: 3305 }
        GeneralTitleCell { id: cell6; titleId: 6; researchId: 3306 }
        GeneralTitleCell { id: cell7; titleId: 7; researchId: 3401 }
        GeneralTitleCell { id: cell8; titleId: 8; researchId: 3402 }
        GeneralTitleCell { id: cell9; titleId: 9; researchId: 3403 }
        GeneralTitleCell { id: cell10; titleId: 10; researchId: 3404 }
        GeneralTitleCell { id: cell11; titleId: 11; researchId: 3405 }
        GeneralTitleCell { id: cell12; titleId: 12; researchId: 3406 }
    }
}
