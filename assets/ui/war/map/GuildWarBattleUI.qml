import Velmor

// The war map: the score and the clock above, the items on the left, the war's windows on the right, and the
// latest fight and chat below. The map itself is 13 by 7 cells with each side's camp in a corner.
Rectangle {
    id: screen

    property list<Item> itemTimers: [timerNhanSam, timerChatDoc, timerThanHanh, timerDongHo]

    Node.controller: "GuildWarBattleUI"
    Node.also: ["DialogAnim"]
    anchors.fill: parent
    color: Theme.well

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelDark }
            GradientStop { position: 1; color: Theme.well }
        }
    }
    Blocker {}

    // The score: the leading side first.
    RowLayout {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.smallGap }
        height: 60
        spacing: Theme.gap

        IconButton { id: buttonClose; icon: "icon/close" }
        WarGlass {
            Layout.preferredHeight: 56
            Layout.preferredWidth: score.implicitWidth + 2 * Theme.gap

            RowLayout {
                id: score
                anchors.centerIn: parent
                spacing: Theme.smallGap

                Picture { id: winTeamIcon; size: 40 }
                Value { id: winPoints; Layout.maximumWidth: 84; elide: Text.ElideRight; mayElide: true; color: Theme.gold; font.pixelSize: Theme.headingText }
                Caption { text: ":" }
                Value { id: losePoints; Layout.maximumWidth: 84; elide: Text.ElideRight; mayElide: true; font.pixelSize: Theme.headingText }
                Picture { id: loseTeamIcon; size: 40 }
            }
        }
        WarGlass {
            Layout.preferredHeight: 56
            Layout.preferredWidth: clock.implicitWidth + 2 * Theme.gap

            ColumnLayout {
                id: clock
                anchors.centerIn: parent
                spacing: -2

                Caption { id: textTitle; text: qsTr("War ends in"); font.pixelSize: Theme.smallestText }
                IconValue { id: remainingTimeRow; icon: "icon/clock"; iconSize: 22; label.font.pixelSize: Theme.normalText }
            }
        }
        // The player's own figures give way first, so that the resources always stay on the screen.
        WarGlass {
            Layout.preferredHeight: 56
            Layout.fillWidth: true
            Layout.minimumWidth: 180
            Layout.preferredWidth: mine.implicitWidth + 2 * Theme.gap
            Layout.maximumWidth: Layout.preferredWidth

            RowLayout {
                id: mine
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
                spacing: Theme.gap

                IconValue { id: pointsRow; Layout.fillWidth: true; Layout.maximumWidth: 135; icon: "icon/glory"; iconSize: 24; label.elide: Text.ElideRight; label.mayElide: true }
                IconValue { id: strengthRow; Layout.fillWidth: true; Layout.maximumWidth: 170; icon: "icon/health"; iconSize: 24; label.elide: Text.ElideRight; label.mayElide: true }
            }
        }
        Item { Layout.fillWidth: true }
        WarGlass {
            Layout.preferredHeight: 56
            Layout.preferredWidth: resources.implicitWidth + 2 * Theme.gap

            RowLayout {
                id: resources
                anchors.centerIn: parent
                spacing: Theme.gap

                IconValue { id: cashRow; icon: "icon/diamond"; iconSize: 24 }
                IconValue { id: turnRow; icon: "icon/turn"; iconSize: 24 }
                IconValue { id: goldRow; icon: "icon/gold"; iconSize: 24 }
                IconValue { id: foodRow; icon: "icon/food"; iconSize: 24 }
            }
        }
    }
    readonly property Item remainingTime: remainingTimeRow.label
    readonly property Item battlePoints: pointsRow.label
    readonly property Item battleStrength: strengthRow.label
    readonly property Item cash: cashRow.label
    readonly property Item turn: turnRow.label
    readonly property Item gold: goldRow.label
    readonly property Item food: foodRow.label
    readonly property Item teamAMembers: campCountA.label
    readonly property Item teamBMembers: campCountB.label

    // The items, each with its stock and its cool-down.
    ColumnLayout {
        id: itemColumn
        anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: board.verticalCenter }
        width: 108
        spacing: Theme.smallGap

        WarItemButton { id: btnNhanSam; caption: qsTr("Ginseng"); InventoryItemCell { id: itemNhanSam; anchors.fill: parent } RunningTimerGroup { id: timerNhanSam; timerId: 65; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; visible: false } }
        WarItemButton { id: btnChatDoc; caption: qsTr("Poison"); InventoryItemCell { id: itemChatDoc; anchors.fill: parent } RunningTimerGroup { id: timerChatDoc; timerId: 67; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; visible: false } }
        WarItemButton { id: btnThanHanh; caption: qsTr("Swift March"); InventoryItemCell { id: itemThanHanh; anchors.fill: parent } RunningTimerGroup { id: timerThanHanh; timerId: 66; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; visible: false } }
        WarItemButton { id: btnDongHo; caption: qsTr("Hourglass"); InventoryItemCell { id: itemDongHo; anchors.fill: parent } RunningTimerGroup { id: timerDongHo; timerId: 68; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; visible: false } }
    }
    // Around the aimed item.
    Rectangle {
        id: objSelectedItem
        visible: false
        color: "transparent"
        radius: Theme.radius
        border.color: Theme.caution
        border.width: 4
    }

    // The battlefield, with its rows lettered and its columns numbered as the log names cells.
    Item {
        id: board
        // Centred between the bars where the window is tall enough, and never closer to the top bar than its labels.
        anchors {
            horizontalCenter: parent.horizontalCenter
            top: topBar.bottom
            topMargin: Math.max(22, (parent.height - topBar.height - bottomBar.height - 4 * Theme.smallGap - height) / 2)
        }
        width: 13 * 78
        height: 7 * 78

        Row {
            anchors { left: parent.left; bottom: parent.top; bottomMargin: 1 }
            Repeater { model: 13; Caption { width: 78; horizontalAlignment: Text.AlignHCenter; text: index + 1; font.pixelSize: Theme.smallestText; color: Theme.gold } }
        }
        Column {
            anchors { right: parent.left; rightMargin: 3; top: parent.top }
            Repeater { model: 7; Caption { height: 78; width: 16; verticalAlignment: Text.AlignVCenter; text: String.fromCharCode(65 + index); font.pixelSize: Theme.smallestText; color: Theme.gold } }
        }
        Rectangle { anchors.fill: parent; anchors.margins: -3; color: "transparent"; border.color: Theme.rim; border.width: 3; radius: 4 }

        TapArea {
            id: mapRect
            anchors.fill: parent

            // Each cell's terrain and whose it is, for all 91 at once; a taken cell's tint fades to its new side.
            TileField {
                id: ground
                count: 91
                columns: 13
                cellWidth: 78
                cellHeight: 78
                fade: 0.45
                // Nobody's, the viewer's side, the other side.
                fills: ["transparent", Qt.rgba(Theme.azure.r, Theme.azure.g, Theme.azure.b, 0.42), Qt.rgba(Theme.vermilion.r, Theme.vermilion.g, Theme.vermilion.b, 0.42)]
                borders: [Qt.rgba(0, 0, 0, 0.35), Qt.lighter(Theme.azure, 1.3), Qt.lighter(Theme.vermilion, 1.3)]
                borderWidths: [1, 2, 2]
            }
            // The cells are bare places; what stands on one is made into it the first time that it shows.
            Grid {
                id: cells
                columns: 13
                Repeater { model: 91; Item { width: 78; height: 78 } }
            }
            // What a cell may show, stacked in this order.
            Template { id: specialImage; Picture { anchors.centerIn: parent; size: 54 } }
            Template { id: occupiedCell; GuildWarOccupiedCell { anchors.fill: parent; z: 1 } }
            Template { id: bossCell; GuildWarBossCell { anchors.fill: parent; z: 3 } }
            Template { id: orderMark; Picture { x: parent.width - width - 2; y: 2; size: 28; z: 4 } }
            Template {
                id: targetRing

                // Over the garrisons' pills, each ring placed on its cell.
                Item {
                    width: 78
                    height: 78

                    Rectangle {
                        readonly property real pulse: highlightClip.progress < 0.5 ? 2 * highlightClip.progress : 2 - 2 * highlightClip.progress

                        anchors.fill: parent
                        anchors.margins: 3
                        color: "transparent"
                        radius: 6
                        border.color: Theme.caution
                        border.width: 3 + 2 * pulse
                        opacity: 0.55 + 0.45 * pulse
                    }
                }
            }
            // The garrisons that hold free cells: a pill with their figure and number at each one's bottom left,
            // over what is built on the cell. Drawn by one item, as dozens show at once.
            TileField {
                id: garrisons
                count: 91
                columns: 13
                cellWidth: 78
                cellHeight: 78
                badgeIcon: "icon/army"
                badgeColor: Theme.shadow
                badgeBorder: Theme.ash
                badgeTextColor: Theme.text
                badgeFont { family: Theme.textFont; pixelSize: Theme.smallestText; bold: true }
            }
            Item { id: rings; anchors.fill: cells }
            Item {
                id: highlightPulse
                Clip { id: highlightClip; name: "pulse"; duration: 1.1; loops: true }
            }

            // The camps, across their four cells each: side A's bottom left, side B's top right. Their buttons sit
            // on cells where nobody stands.
            // Each camp's banner and count stand on its corner cell away from the enemy; its info button on the cell
            // beside the player's; the players' own cell and the set-up button's stay clear.
            WarCamp {
                x: 0; y: 5 * 78; icon: "war/tile1"
                Column { x: 4; y: 4; spacing: 2; Picture { id: teamAIcon; size: 36 } WarCount { id: campCountA } }
            }
            WarCamp {
                x: 11 * 78; y: 0; icon: "war/tile2"
                Column { x: parent.width - width - 4; y: 4; spacing: 2; Picture { id: teamBIcon; size: 36 } WarCount { id: campCountB } }
            }
            IconButton { id: buttonBaseA; x: 13; y: 6 * 78 + 13; icon: "icon/info" }
            IconButton { id: buttonBaseB; x: 12 * 78 + 13; y: 78 + 13; icon: "icon/info" }
            RoundButton {
                id: btnSetupTeam
                icon: "icon/army"
                size: 44
                x: 0
                y: 0
            }

            // The player's figure, the ring when it is selected, and the ways it may go.
            Item {
                id: objCurrentPosition
                width: 78
                height: 78

                Item {
                    id: objAnimArrow
                    anchors.fill: parent
                    opacity: 0.6 + 0.4 * Math.sin(arrowClip.progress * Math.PI)
                    Clip { id: arrowClip; name: "pulse"; duration: 1.2; loops: true }

                    WarArrow { id: arrowLeft; dx: -1; dy: 0 }
                    WarArrow { id: arrowRight; dx: 1; dy: 0 }
                    WarArrow { id: arrowUp; dx: 0; dy: -1 }
                    WarArrow { id: arrowDown; dx: 0; dy: 1 }
                    WarArrow { id: arrowLeftTop; dx: -1; dy: -1 }
                    WarArrow { id: arrowLeftBot; dx: -1; dy: 1 }
                    WarArrow { id: arrowRightTop; dx: 1; dy: -1 }
                    WarArrow { id: arrowRightBot; dx: 1; dy: 1 }
                }
                Rectangle {
                    id: objPlayerSelected
                    anchors.centerIn: parent
                    width: 70
                    height: 70
                    radius: 35
                    visible: false
                    color: "transparent"
                    border.color: Theme.goldLight
                    border.width: 3
                    scale: 0.92 + 0.1 * Math.sin(selectClip.progress * Math.PI)
                    Clip { id: selectClip; name: "pulse"; duration: 1; loops: true }
                }
                Item {
                    id: playerAnimSelected
                    property bool selected: false
                    anchors.fill: parent
                    Clip { id: bobClip; name: "idle"; duration: 1.6; loops: true }

                    Item {
                        id: playerRoot
                        anchors.centerIn: parent
                        width: 56
                        height: 56
                        y: -3 * Math.sin(bobClip.progress * 2 * Math.PI)

                        Picture { anchors.fill: parent; sprite: "war/figure" }
                    }
                }
            }
        }
    }

    // The war's other windows.
    // Drawn over the board's edge, so that a long caption is never hidden under it.
    ColumnLayout {
        anchors { right: parent.right; rightMargin: Theme.smallGap; verticalCenter: board.verticalCenter }
        width: 120
        spacing: Theme.smallGap

        RoundButton { id: buttonShop; icon: "icon/shop"; text: qsTr("Shop"); size: 56; Layout.alignment: Qt.AlignHCenter; label.font.pixelSize: Theme.smallestText }
        RoundButton { id: buttonRank; icon: "icon/rank"; text: qsTr("Tops"); size: 56; Layout.alignment: Qt.AlignHCenter; label.font.pixelSize: Theme.smallestText }
        RoundButton { id: buttonLog; icon: "icon/report"; text: qsTr("Log"); size: 56; Layout.alignment: Qt.AlignHCenter; label.font.pixelSize: Theme.smallestText }
        RoundButton { id: buttonChat; icon: "icon/chat"; text: qsTr("Chat"); size: 56; Layout.alignment: Qt.AlignHCenter; label.font.pixelSize: Theme.smallestText }
        RoundButton { id: buttonHelp; icon: "icon/help"; text: qsTr("Help"); size: 56; Layout.alignment: Qt.AlignHCenter; label.font.pixelSize: Theme.smallestText }
    }

    // The latest fight and chat, and the player's wait.
    RowLayout {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
        height: 52
        spacing: Theme.gap

        WarGlass {
            id: battleLogPanel
            Layout.fillWidth: true
            Layout.preferredHeight: 48

            Label { id: latestLog; anchors { fill: parent; leftMargin: Theme.gap } verticalAlignment: Text.AlignVCenter; color: Theme.muted; text: qsTr("No fighting yet.") }
            LMCLogText { id: battleLog; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } visible: false }
        }
        TapArea {
            id: chatPreview
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            WarGlass {
                anchors.fill: parent
                Picture { id: bubble; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 26; sprite: "icon/chat" }
                ChatLine {
                    id: latestChat
                    anchors { left: bubble.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                    preview: true
                }
            }
        }
    }

    GuildBattleNotifyMsg {
        id: notifyMsg
        width: Math.min(board.width - 4 * Theme.gap, implicitWidth)
        anchors { horizontalCenter: board.horizontalCenter; top: board.top; topMargin: Theme.gap }
    }

    // Before the start, and while the player must wait.
    WarGlass {
        id: countdownPanel
        anchors { horizontalCenter: board.horizontalCenter; verticalCenter: board.verticalCenter }
        width: countdownColumn.implicitWidth + 4 * Theme.gap
        height: countdownColumn.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: countdownColumn
            anchors.centerIn: parent
            Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("The war begins in") }
            Value { id: startingCountdown; Layout.alignment: Qt.AlignHCenter; font.pixelSize: Theme.titleText }
        }
    }
    WarGlass {
        id: waitPanel
        anchors { horizontalCenter: board.horizontalCenter; top: board.bottom; topMargin: -22 }
        width: waitRow.implicitWidth + 2 * Theme.gap
        height: 40
        visible: false

        IconValue { id: waitRow; anchors.centerIn: parent; icon: "icon/hourglass"; iconSize: 22; text: "" }
    }
    readonly property Item waitMoveTimer: waitRow.label
}
