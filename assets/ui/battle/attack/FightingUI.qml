import Velmor

// The rivals around the player on the right; the newest report and the player's own affairs on the left.
Rectangle {
    Node.controller: "FightingUI"
    Node.also: ["DialogAnim"]
    anchors.fill: parent
    color: Theme.panel

    // The screen is entered over a picture of the home, which it hides.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelDark }
            GradientStop { position: 1; color: Theme.well }
        }
    }
    Blocker {}
    Panel {
        id: sidebar
        width: 330
        height: parent.height
        radius: 0

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: Theme.touch
                spacing: Theme.gap

                Picture { sprite: "icon/battle" }
                Heading { id: textTitle; Layout.fillWidth: true; text: qsTr("Battle"); font.pixelSize: Theme.titleText }
            }
            Caption { text: qsTr("Latest report"); color: Theme.gold }
            Well {
                Layout.fillWidth: true
                implicitHeight: 150

                ColumnLayout {
                    id: objLatestReport
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.smallGap
                    visible: false

                    RowLayout {
                        spacing: Theme.gap

                        Item {
                            implicitWidth: 44
                            implicitHeight: 44

                            Picture { id: reportTypeAtk; anchors.fill: parent; sprite: "icon/attack"; visible: false }
                            Picture { id: reportTypeDef; anchors.fill: parent; sprite: "icon/defence"; visible: false }
                            Picture { id: reportTypeScout; anchors.fill: parent; sprite: "icon/scout"; visible: false }
                        }
                        Caption { id: reportTime; Layout.fillWidth: true; color: Theme.muted; horizontalAlignment: Text.AlignRight }
                    }
                    Paragraph { id: reportText; maximumLineCount: 2; elide: Text.ElideRight; mayElide: true }
                }
                EmptyNote { id: objReportNone; text: qsTr("No battles yet. Reports of fights and scouting appear here.") }
            }
            SideButton {
                id: buttonHistory
                text: qsTr("Reports")
                icon: "icon/report"
            }
            SideButton {
                id: buttonDefense
                text: qsTr("Defence")
                icon: "icon/defence"

                Badge { id: objNotifyForces; parent: buttonDefense; visible: false }
            }
            SideButton {
                id: buttonSearch
                text: qsTr("Find a Player")
                icon: "icon/search"
            }
            Spacer { Layout.fillHeight: true }
        }
    }
    ColumnLayout {
        anchors { left: sidebar.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.touch
            Layout.rightMargin: Theme.touch + Theme.gap
            spacing: Theme.gap

            Heading { Layout.fillWidth: true; text: qsTr("Rivals"); color: Theme.gold }
            Caption { text: qsTr("Attack players of your level or one above."); color: Theme.muted }
        }
        Table {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: 214
            emptyText: qsTr("No rivals found around you.")

            Template { FightingOpponentRow {} }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.padding

            Button { id: buttonPrev; icon: "icon/chevron-left"; text: qsTr("Stronger") }
            Button { id: buttonFocusMe; icon: "icon/home"; text: qsTr("Around Me") }
            Button { id: buttonNext; text: qsTr("Weaker"); Picture { size: 32; sprite: "icon/chevron-right" } }
        }
    }
    Button {
        id: buttonClose
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        color: Theme.vermilion
        icon: "icon/close"
    }

    component SideButton: Button {
        Layout.fillWidth: true
        implicitHeight: 64
    }
}
