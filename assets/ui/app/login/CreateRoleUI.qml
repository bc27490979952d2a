import Velmor

Item {
    Node.controller: "CreateRoleUI"
    Node.also: ["DialogAnim"]

    Item {
        id: viewPort
        anchors { left: parent.left; right: details.left; top: parent.top; bottom: parent.bottom }
        clip: true

        Picture {
            id: backgroundWorld
            anchors.centerIn: parent
            width: Math.max(1260, viewPort.width, viewPort.height * 1.5)
            height: width / 1.5
            sprite: "Textures/Five-Kingdoms"

            KingdomMarker { kingdomId: 1; spot: Qt.point(0.278, 0.283) }
            KingdomMarker { kingdomId: 2; spot: Qt.point(0.678, 0.275) }
            KingdomMarker { kingdomId: 3; spot: Qt.point(0.489, 0.733) }
            KingdomMarker { kingdomId: 4; spot: Qt.point(0.233, 0.625) }
            KingdomMarker { kingdomId: 5; spot: Qt.point(0.806, 0.658) }
        }

        Rectangle {
            width: parent.width
            height: 130
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.shadow }
                GradientStop { position: 1; color: Qt.alpha(Theme.shadow, 0) }
            }

            RowLayout {
                x: Theme.padding
                y: Theme.gap
                spacing: Theme.padding

                RoundButton { id: buttonClose; icon: "icon/exit"; size: 56 }
                GradientLabel { text: qsTr("Choose your kingdom"); font.pixelSize: 38 }
            }
        }

        RowLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }

            RoundButton { id: buttonPrev; icon: "icon/chevron-left" }
            Spacer {}
            RoundButton { id: buttonNext; icon: "icon/chevron-right" }
        }
    }

    Panel {
        id: details
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 470
        radius: 0

        ColumnLayout {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Picture { id: kingdomIcon; size: 72 }
                Heading { id: kingdomName; Layout.fillWidth: true; font.pixelSize: 42 }
            }
            Paragraph { id: kingdomDescription; font.pixelSize: 20 }
            Spacer { vertical: true }

            WellColumn {
                spacing: 2
                Caption { text: qsTr("Strengths of the kingdom") }
                Paragraph { id: kingdomBonus; color: Theme.good; font.pixelSize: Theme.smallText }
            }
            WellRow {
                Tile {
                    size: 104
                    accent: Theme.goldDark
                    Picture { id: leaderImage; anchors { fill: parent; margins: parent.border.width } }
                }
                GridLayout {
                    columns: 2
                    rowSpacing: 2

                    Caption { Layout.columnSpan: 2; text: qsTr("Your first warlord") }
                    Heading { id: leaderName; Layout.columnSpan: 2; Layout.fillWidth: true; font.pixelSize: 24 }
                    IconValue { id: str; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "attribute/1"; iconSize: 26 }
                    IconValue { id: intel; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "attribute/3"; iconSize: 26 }
                    IconValue { id: agi; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "attribute/2"; iconSize: 26 }
                    IconValue { id: soldier; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "attribute/14"; iconSize: 26 }
                }
            }

            Input { id: inputRoleId; Layout.fillWidth: true; placeholder: qsTr("Your name"); horizontalAlignment: Text.AlignHCenter }
            Button { id: buttonConfirm; Layout.fillWidth: true; main: true; text: qsTr("Raise Your Banner") }
        }
    }

    Item {
        id: groupIntro
        anchors.fill: parent
        visible: false
        opacity: intro.phase(0, 0.6)

        Clip { id: intro; name: "intro"; duration: 2.2 }
        Blocker {}
        Picture { anchors.fill: parent; sprite: "Textures/Dang-Nhap"; scaling: Picture.Cover }
        Rectangle { anchors.fill: parent; color: Theme.glass }

        RowLayout {
            anchors.centerIn: parent
            width: 1040
            spacing: 2 * Theme.padding

            Picture { size: 400; sprite: "Intro/Hero"; opacity: intro.phase(0.4, 1.2) }
            ColumnLayout {
                spacing: Theme.padding
                opacity: intro.phase(0.8, 1.6)

                RowLayout {
                    spacing: Theme.padding
                    Picture { id: introCrest; size: 96 }
                    Heading { id: introTitle; Layout.fillWidth: true; font.pixelSize: 60 }
                }
                Paragraph { id: introText }
                Paragraph {
                    color: Theme.gold
                    text: qsTr("The High King's throne stands empty, and your people look to you. Build, recruit, and win the realm back castle by castle.")
                }
                Button { id: buttonBegin; main: true; text: qsTr("Begin Your Reign"); opacity: intro.phase(1.6, 2.2) }
            }
        }
    }
}
