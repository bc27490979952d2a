import Velmor

// A running siege: the castle over three lanes of cells, the leading guilds and the player's standing above, the
// log, chat and war items below, the siege's windows down the side.
Item {
    id: screen

    property list<Item> defGuildIcon: [defIconLeft, defIconRight]
    property list<Item> buttonsSetupForces: [objBtnSetupTeamDef, objBtnSetupTeamAtk]
    property list<Item> itemTimers: [timerCoVu, timerNhanSam]
    property list<Item> itemReadyTimers: [timerXaTien, timerBaoHo]
    readonly property Item itemXaTien: tileXaTien.picture
    readonly property Item itemBaoHo: tileBaoHo.picture
    readonly property Item cash: cashRow.label
    readonly property Item turn: turnRow.label
    readonly property Item gold: goldRow.label
    readonly property Item food: foodRow.label

    Node.controller: "CoLoaWarBattleUI"
    Node.also: ["DialogAnim"]
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black"; Blocker {} }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1A120E" }
            GradientStop { position: 0.55; color: "#2E2219" }
            GradientStop { position: 1; color: "#120C0A" }
        }
    }

    // The standing of the siege and of the player.
    RowLayout {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.smallGap }
        spacing: Theme.gap

        IconButton { id: buttonClose; icon: "icon/back" }
        Panel {
            Layout.preferredWidth: 300
            implicitHeight: 96

            ColumnLayout {
                anchors { fill: parent; margins: Theme.smallGap }
                spacing: 2

                Caption { text: qsTr("Leading attackers"); font.pixelSize: Theme.smallestText }
                RowLayout {
                    spacing: Theme.smallGap
                    RowLayout {
                        spacing: 4
                        Picture { id: _1stGuildIcon; size: 36 }
                        Value { id: _1stGuildPoints; Layout.preferredWidth: 90; mayElide: true }
                    }
                    RowLayout {
                        spacing: 4
                        Picture { id: _2ndGuildIcon; size: 36 }
                        Value { id: _2ndGuildPoints; Layout.preferredWidth: 90; mayElide: true }
                    }
                }
            }
        }
        Spacer {}
        Panel {
            Layout.preferredWidth: 420
            implicitHeight: 96

            RowLayout {
                anchors { fill: parent; margins: Theme.smallGap }
                spacing: Theme.smallGap

                Picture { id: defIconLeft; size: 44; visible: false }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    RowLayout {
                        Picture { sprite: "icon/castle"; size: 30 }
                        Heading { text: qsTr("The Citadel"); Layout.fillWidth: true; font.pixelSize: Theme.smallText }
                        Value { id: defHP; color: Theme.goldLight }
                    }
                    ProgressBar { id: defHPBar; Layout.fillWidth: true; implicitHeight: 16; color: Theme.vermilion }
                }
                Picture { id: defIconRight; size: 44; visible: false }
            }
            // The castle's losses rise from here.
            Item {
                id: castleSpot
                anchors.centerIn: parent
                width: 1
                height: 1
                z: 5

                Template {
                    id: lostHpEffect

                    Item {
                        Node.controller: "CoLoaCastleLostHpEffect"
                        width: 120
                        height: 40
                        y: -40 * hpClip.progress
                        opacity: 1 - hpClip.phase(0.7, 1.1)

                        Clip { id: hpClip; name: "lost"; duration: 1.1 }
                        Heading { id: hp; anchors.centerIn: parent; color: Theme.bad; outlined: true; font.pixelSize: Theme.titleText }
                    }
                }
            }
        }
        Spacer {}
        Panel {
            Layout.preferredWidth: 300
            implicitHeight: 96

            GridLayout {
                anchors { fill: parent; margins: Theme.smallGap }
                columns: 2
                rowSpacing: 2
                columnSpacing: Theme.smallGap

                Picture { sprite: "icon/star"; size: 28 }
                Value { id: battlePoints; Layout.fillWidth: true; mayElide: true }
                Picture { sprite: "icon/power"; size: 28 }
                Value { id: battleStrength; Layout.fillWidth: true; mayElide: true }
            }
        }
    }

    // Clocks and the player's own waits, under the castle.
    RowLayout {
        id: clocks
        anchors { top: topBar.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.smallGap }
        spacing: Theme.gap

        Well {
            id: countdownGroup
            implicitWidth: startRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 40

            RowLayout {
                id: startRow
                anchors.centerIn: parent
                Caption { text: qsTr("Starts in") }
                Value { id: startingCountdown }
            }
        }
        Well {
            implicitWidth: endRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 40

            RowLayout {
                id: endRow
                anchors.centerIn: parent
                Picture { sprite: "icon/hourglass"; size: 26 }
                Value { id: remainingTime }
            }
        }
        Well {
            id: rebornGroupDef
            implicitWidth: rebornDefRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 40
            visible: false

            RowLayout {
                id: rebornDefRow
                anchors.centerIn: parent
                Caption { text: qsTr("Reborn in") }
                Value { id: rebornTimerDef; color: Theme.bad }
            }
        }
        Well {
            id: rebornGroupAtk
            implicitWidth: rebornAtkRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 40
            visible: false

            RowLayout {
                id: rebornAtkRow
                anchors.centerIn: parent
                Caption { text: qsTr("Reborn in") }
                Value { id: rebornTimerAtk; color: Theme.bad }
            }
        }
    }

    // The field: three lanes of nineteen cells, their ends the ready cells.
    Item {
        id: field
        anchors { left: parent.left; right: sideButtons.left; top: clocks.bottom; bottom: bottomBar.top; margins: Theme.smallGap }

        Column {
            id: cells
            anchors.centerIn: parent
            spacing: 26

            Repeater {
                model: 3

                Row {
                    id: lane

                    required property int index

                    spacing: 3

                    CoLoaReadyCell { cellId: lane.index * 19 }
                    Repeater {
                        model: 17

                        CoLoaBattleCell {
                            required property int index

                            cellId: lane.index * 19 + 1 + index
                        }
                    }
                    CoLoaReadyCell { cellId: lane.index * 19 + 18 }
                }
            }
        }

        Label {
            id: objHintMoveStartDef
            anchors { bottom: cells.top; horizontalCenter: parent.horizontalCenter; bottomMargin: 4 }
            visible: false
            color: Theme.goldLight
            outlined: true
            text: qsTr("Tap a ready cell of your side to enter the field")
        }
        Label {
            id: objHintMoveStartAtk
            anchors { bottom: cells.top; horizontalCenter: parent.horizontalCenter; bottomMargin: 4 }
            visible: false
            color: Theme.goldLight
            outlined: true
            text: qsTr("Tap a ready cell at a lane's end to storm the field")
        }

        // Figures and their effects move over the cells.
        Item {
            id: figureLayer
            anchors.fill: cells

            Template { id: battlePlayer; CoLoaBattlePlayer {} }
            Template {
                id: appearEffect

                Item {
                    width: 64
                    height: 64

                    Clip { id: appearClip; name: "appear"; duration: 0.45 }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 64 * appearClip.progress
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.color: Theme.goldLight
                        border.width: 4
                        opacity: 1 - appearClip.progress
                    }
                }
            }
            Template {
                id: hitEffect

                Item {
                    width: 40
                    height: 40

                    Clip { id: hitClip; name: "hit"; duration: 0.3 }
                    Picture { anchors.centerIn: parent; size: 30 + 12 * hitClip.progress; sprite: "icon/attack"; opacity: 1 - hitClip.phase(0.15, 0.3) }
                }
            }
            Template {
                id: arrowEffect

                Item {
                    width: 46
                    height: 46

                    Clip { id: arrowClip; name: "arrow"; duration: 0.6 }
                    Picture { x: -40 + 40 * arrowClip.progress; anchors.verticalCenter: parent.verticalCenter; size: 30; sprite: "icon/arrow-right"; opacity: 1 - arrowClip.phase(0.45, 0.6) }
                }
            }
            Template {
                id: defendAuraEffect

                Item {
                    width: 54
                    height: 54

                    Clip { id: auraClip; name: "aura"; duration: 1.2; loops: true }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 50 + 6 * auraClip.phase(0, 0.6) - 6 * auraClip.phase(0.6, 1.2)
                        height: width
                        radius: width / 2
                        color: "#3348A8E0"
                        border.color: "#8FD0FF"
                        border.width: 2
                    }
                }
            }
            Template {
                id: selectedEffect

                Item {
                    width: 56
                    height: 56

                    Clip { id: markRed; name: "red"; duration: 0.8; loops: true }
                    Clip { id: markGreen; name: "green"; duration: 0.8; loops: true }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 52
                        height: 52
                        radius: 26
                        color: "transparent"
                        border.width: 3
                        border.color: markRed.playing ? Theme.bad : Theme.good
                        opacity: 0.6 + 0.4 * Math.abs(Math.sin(3.14 * (markRed.playing ? markRed.progress : markGreen.progress)))
                    }
                }
            }
        }
    }

    // The siege's windows.
    ColumnLayout {
        id: sideButtons
        anchors { right: parent.right; verticalCenter: field.verticalCenter; rightMargin: Theme.smallGap }
        spacing: 2

        RoundButton { id: buttonHelp; icon: "icon/help"; size: 52; text: qsTr("Help") }
        RoundButton { id: buttonShop; icon: "icon/shop"; size: 52; text: qsTr("Shop") }
        RoundButton { id: buttonRank; icon: "icon/rank"; size: 52; text: qsTr("Ranking") }
        RoundButton { id: buttonLog; icon: "icon/report"; size: 52; text: qsTr("Log") }
        RoundButton { id: objBtnSetupTeamDef; icon: "icon/defence"; size: 52; text: qsTr("Force"); visible: false }
        RoundButton { id: objBtnSetupTeamAtk; icon: "icon/army"; size: 52; text: qsTr("Force"); visible: false }
    }

    // The newest notice of the siege, over the field.
    GuildBattleNotifyMsg {
        id: notifyMsg
        anchors { top: clocks.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 2 }
        width: Math.min(760, parent.width - 2 * Theme.padding)
    }

    // The log, the chat, the resources and the war items.
    RowLayout {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Well {
                id: logGroup
                Layout.fillWidth: true
                implicitHeight: 44
                visible: false

                CoLoaLogLine {
                    id: battleLog
                    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                }
            }
            TapArea {
                id: buttonChat
                Layout.fillWidth: true
                implicitHeight: 44

                Well {
                    id: latestChatLine
                    anchors.fill: parent

                    Picture { id: bubble; x: Theme.smallGap; anchors.verticalCenter: parent.verticalCenter; size: 28; sprite: "icon/chat" }
                    ChatLine {
                        id: latestChat
                        anchors { left: bubble.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.smallGap }
                        preview: true
                    }
                }
            }
            RowLayout {
                spacing: Theme.gap
                IconValue { id: cashRow; icon: "icon/cash"; iconSize: 26 }
                IconValue { id: turnRow; icon: "icon/turn"; iconSize: 26 }
                IconValue { id: goldRow; icon: "icon/gold"; iconSize: 26 }
                IconValue { id: foodRow; icon: "icon/food"; iconSize: 26 }
            }
        }
        RowLayout {
            spacing: Theme.smallGap

            TapArea {
                id: objItemXaTien
                implicitWidth: 84
                implicitHeight: 84

                Tile { id: tileXaTien; anchors.fill: parent }
                RunningReadyItemTimer { id: timerXaTien; anchors.fill: parent; timerId: 84 }
            }
            TapArea {
                id: objItemBaoHo
                implicitWidth: 84
                implicitHeight: 84

                Tile { id: tileBaoHo; anchors.fill: parent }
                RunningReadyItemTimer { id: timerBaoHo; anchors.fill: parent; timerId: 85 }
            }
            TapArea {
                id: btnCoVu
                implicitWidth: 84
                implicitHeight: 84

                InventoryItemCell { id: itemCoVu; anchors.fill: parent }
                RunningTimerGroup {
                    id: timerCoVu
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    timerId: 86
                    implicitHeight: 30
                    visible: false
                }
            }
            TapArea {
                id: btnNhanSam
                implicitWidth: 84
                implicitHeight: 84

                InventoryItemCell { id: itemNhanSam; anchors.fill: parent }
                RunningTimerGroup {
                    id: timerNhanSam
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    timerId: 87
                    implicitHeight: 30
                    visible: false
                }
            }
        }
    }

    // Marks the targeted item that is chosen.
    Rectangle {
        id: objSelectedItem
        visible: false
        color: "transparent"
        radius: Theme.radius
        border.color: Theme.goldLight
        border.width: 4
        z: 3
    }
}
