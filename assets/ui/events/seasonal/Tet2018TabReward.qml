import Velmor

// The big gift that flowers open, and the time line of gifts that petals reach.
ColumnLayout {
    Node.controller: "Tet2018TabReward"
    anchors.fill: parent
    spacing: Theme.gap

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { id: flowerIcon; size: 40 }
        Value { id: numFlowers; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        Picture { id: flowerPetalIcon; size: 40 }
        Value { id: numFlowerPetals; color: Theme.goldLight; font.pixelSize: Theme.headingText }
        Spacer {}
        Picture { size: 28; sprite: "icon/clock" }
        Caption { text: qsTr("New day in") }
        Value { id: timer; color: Theme.gold }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Well {
            Layout.preferredWidth: 420
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                Item {
                    id: animBigGift
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    readonly property real lift: open.phase(0, 0.5) - open.phase(0.5, 1.0)
                    readonly property real sway: Math.sin(idle.progress * 2 * Math.PI)

                    Clip { id: open; name: "open"; duration: 1.0 }
                    Clip { id: idle; name: "idle"; duration: 2.4; loops: true }
                    Picture {
                        anchors.centerIn: parent
                        size: 180 + 60 * animBigGift.lift
                        rotation: 4 * animBigGift.sway
                        sprite: "icon/gift"
                        tint: Theme.goldLight
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter

                    Item {
                        implicitWidth: pricePerGift.implicitWidth
                        implicitHeight: pricePerGift.implicitHeight

                        Value { id: pricePerGift; font.pixelSize: Theme.headingText }
                        TextMetrics { id: digits; font: pricePerGift.font; text: "25 " }
                        Picture { id: flowerIconRequire; x: digits.advanceWidth; anchors.verticalCenter: parent.verticalCenter; size: 32 }
                    }
                    Button { id: buttonOpenGift; main: true; text: qsTr("Open the big gift") }
                }
                Button { id: buttonReceivableGifts; Layout.alignment: Qt.AlignHCenter; icon: "icon/info"; text: qsTr("What can it hold?") }
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.padding

                Heading { text: qsTr("Petal time line") }
                Caption { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: qsTr("Each gift opens once, when you hold the petals it asks for.") }
                Spacer { vertical: true }
                // Each gift stands over the point of the bar that its petals reach; the margin leaves room for the
                // last gift's half beyond the bar's end.
                Item {
                    Layout.fillWidth: true
                    Layout.rightMargin: gift1.width / 2
                    implicitHeight: gift1.implicitHeight

                    TimelineSpot { id: gift1 }
                    TimelineSpot { id: gift2 }
                    TimelineSpot { id: gift3 }
                    TimelineSpot { id: gift4 }
                    TimelineSpot { id: gift5 }
                }
                ProgressBar {
                    id: timelineProgress
                    Layout.fillWidth: true
                    Layout.rightMargin: gift1.width / 2
                    implicitHeight: 26
                    from: 0
                    to: 1
                }
                Spacer { vertical: true }
            }
        }
    }
    // As many as the time line's table has rows, at most.
    property list<Item> timelineGifts: [gift1.button, gift2.button, gift3.button, gift4.button, gift5.button]
    property list<Item> timelinefActiveGiftEffects: [gift1.glow, gift2.glow, gift3.glow, gift4.glow, gift5.glow]

    // A gift centred over its share of the time line.
    component TimelineSpot: TetFlowerTimelineGift {
        x: parent ? Math.max(0, parent.width * need / 100 - width / 2) : 0
    }
}
