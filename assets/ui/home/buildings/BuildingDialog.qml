import Velmor

// Abstract: the dialog of one building. A variant says what its effect is; its children go below the figures.
Dialog {
    id: dialog

    default property alias page: pageColumn.data
    property alias effectIcon: effectRow.icon
    property alias effectCaption: effectRow.caption
    // Further buttons at the end of the effect's row.
    property alias effectActions: actionRow.data
    property string effectFormat: "+{0}/h"
    property bool hasDetails: true
    property bool hasLand: false
    property bool hasWorkers: false
    // Moves the staff under the picture, which leaves the whole height to a crowded page.
    property bool staffAside: false
    // A variant's own control for the tutorials, after the common ones, and its recruit row per kingdom.
    property Item tutorialExtra: null
    property list<Item> tutorialRecruitRows

    Node.controller: "BuildingUI"
    keepInstance: true
    dialogWidth: staffAside ? 1220 : 940
    leading: IconButton { id: buttonHelp; icon: "icon/help" }
    tutorial: TutorialClickUI {
        regionRects: [dialog.buttonClose, buttonUpgrade, buttonChangeHero, buttonLand, buttonWorkers, buttonDetails,
                      dialog.tutorialExtra]
        kingdomRecruitMainSoldiers: dialog.tutorialRecruitRows
    }

    GridLayout {
        columns: 2
        columnSpacing: Theme.padding
        rowSpacing: Theme.gap

        ColumnLayout {
            Layout.rowSpan: dialog.staffAside ? 1 : 2
            Layout.fillWidth: false
            Layout.preferredWidth: dialog.staffAside ? 440 : 250
            spacing: Theme.gap

            BuildingPortrait {
                id: buildingTile
                Layout.fillWidth: true
                Layout.fillHeight: true

                Well {
                    anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                    width: buildingLevel.width + 2 * Theme.gap
                    height: 42
                    color: Theme.glass

                    Value { id: buildingLevel; anchors.centerIn: parent; color: Theme.gold; font.pixelSize: Theme.headingText }
                }
            }
            GridLayout {
                Layout.fillHeight: false
                columns: dialog.staffAside ? 2 : 1
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                WellRow {
                    id: groupTimer
                    visible: false

                    Spacer {}
                    Picture { size: 32; sprite: "icon/build" }
                    Value { id: timer; font.pixelSize: Theme.headingText }
                    Spacer {}
                }
                WellRow {
                    id: objLevelMax
                    visible: false

                    Heading { Layout.fillWidth: true; text: qsTr("Highest level"); horizontalAlignment: Text.AlignHCenter }
                }
                Button { id: buttonUpgrade; Layout.fillWidth: true; main: true; icon: "icon/upgrade"; text: qsTr("Upgrade") }
                Button { id: buttonSkip; Layout.fillWidth: true; visible: false; main: true; icon: "icon/skip"; text: qsTr("Speed up") }
                Button { id: buttonFreeSkip; Layout.fillWidth: true; visible: false; main: true; text: qsTr("Finish free") }
            }
        }
        ColumnLayout {
            id: pageColumn
            Layout.row: 0
            Layout.column: 1
            Layout.rowSpan: dialog.staffAside ? 2 : 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            StatRow {
                id: effectRow

                Value { id: effectIncVal; color: Theme.good }
                Button { id: buttonDetails; Layout.minimumWidth: 170; visible: dialog.hasDetails; text: qsTr("Details") }
                RowLayout { id: actionRow; Layout.fillWidth: false; visible: children.length > 0 }
            }
            StatRow {
                visible: dialog.hasLand
                icon: "icon/land"
                caption: qsTr("Land")

                Value { id: landBuilding }
                Button { id: buttonLand; Layout.minimumWidth: 170; text: qsTr("Explore") }
            }
            StatRow {
                visible: dialog.hasWorkers
                icon: "icon/worker"
                caption: qsTr("Workers")

                Value { id: workers }
                Button { id: buttonWorkers; Layout.minimumWidth: 170; text: qsTr("Assign") }
            }
        }
        WellColumn {
            Layout.row: 1
            Layout.column: dialog.staffAside ? 0 : 1
            Layout.fillWidth: !dialog.staffAside
            Layout.alignment: Qt.AlignBottom
            padding: 0
            spacing: -Theme.gap

            RowLayout {
                Layout.margins: Theme.gap

                Heading { id: funcName; Layout.fillWidth: true }
                Button { id: buttonChangeHero; Layout.minimumWidth: 170; text: qsTr("Change") }
            }
            HeroAssignDetail {
                id: heroExecute
                compact: true
                color: "transparent"
                border.width: 0
                emptyText: qsTr("Nobody holds this post. A hero here makes the building do more.")
            }
        }
    }
}
