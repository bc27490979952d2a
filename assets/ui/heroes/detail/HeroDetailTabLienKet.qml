import Velmor

// The links tab of the detail screen: story, bond and combination on the left, the hero's potential on the right.
Item {
    id: tab

    component Group: Well {
        property alias title: groupTitle.text
        property alias nameLabel: groupName
        property alias effectLabel: groupEffect
        default property alias content: members.data

        Layout.fillWidth: true
        implicitHeight: groupColumn.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: groupColumn
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.smallGap

            RowLayout {
                Caption { id: groupTitle; color: Theme.muted }
                Heading { id: groupName; Layout.fillWidth: true; font.pixelSize: Theme.normalText; mayElide: true }
            }
            Row { id: members; spacing: 0 }
            Value { id: groupEffect; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
        }
    }
    component Base: ColumnLayout {
        property alias icon: baseIcon.sprite
        property alias value: baseValue
        property alias growth: growthValue

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2
        Picture { id: baseIcon; Layout.alignment: Qt.AlignHCenter; size: 34 }
        Value { id: baseValue; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallText }
        Caption { id: growthValue; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.good }
    }
    // An icon at the end of each axis of a chart, clockwise from the left as the chart draws its values.
    component AxisIcons: Repeater {
        property Item graph
        property var sprites: []

        model: sprites.length
        Picture {
            readonly property real angle: 2 * Math.PI * index / sprites.length
            readonly property real reach: graph.width / 2 + 20
            size: 30
            x: graph.x + graph.width / 2 - reach * Math.cos(angle) - size / 2
            y: graph.y + graph.height / 2 - reach * Math.sin(angle) - size / 2
            sprite: sprites[index]
        }
    }

    Node.controller: "HeroDetailTabLienKet"
    visible: false

    readonly property Item nameLienKet: objLienKet.nameLabel
    readonly property Item effectLienKet: objLienKet.effectLabel
    readonly property Item nameLienHop: objLienHop.nameLabel
    readonly property Item effectLienHop: objLienHop.effectLabel
    readonly property Item baseInt: intBase.value
    readonly property Item baseStr: strBase.value
    readonly property Item baseAgi: agiBase.value
    readonly property Item baseSoldier: soldierBase.value
    readonly property Item devInt: intBase.growth
    readonly property Item devStr: strBase.growth
    readonly property Item devAgi: agiBase.growth
    readonly property Item devSoldier: soldierBase.growth

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ScrollColumn {
            id: scrollContent
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10

            Well {
                id: storyBox
                property real boxHeight: 120
                Layout.fillWidth: true
                Layout.preferredHeight: boxHeight

                Heading { id: storyTitle; x: Theme.gap; y: 8; height: 36; text: qsTr("Story"); font.pixelSize: Theme.normalText }
                Paragraph {
                    id: tieusu
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 44 }
                }
                // Measures the story: the same font and width as the story itself, never shown.
                Paragraph {
                    id: tieusuSample
                    width: tieusu.width
                    font: tieusu.font
                    visible: false
                }
            }
            Item {
                id: rectLienKet
                Layout.fillWidth: true
                implicitHeight: objLienKet.visible ? objLienKet.implicitHeight : objLienKetNone.implicitHeight

                Group {
                    id: objLienKet
                    width: parent.width
                    title: qsTr("Bond")

                    Template { id: lienketTemplate; HeroAvatarActiveStatus { width: 112 } }
                }
                WellRow {
                    id: objLienKetNone
                    width: parent.width
                    Caption { Layout.fillWidth: true; text: qsTr("This hero belongs to no bond."); color: Theme.muted; font.italic: true }
                }
            }
            Item {
                id: rectLienHop
                Layout.fillWidth: true
                implicitHeight: objLienHop.visible ? objLienHop.implicitHeight : objLienHopNone.implicitHeight

                Group {
                    id: objLienHop
                    width: parent.width
                    title: qsTr("Combination")

                    Template { id: lienhopTemplate; HeroAvatarActiveStatus { width: 112 } }
                }
                WellRow {
                    id: objLienHopNone
                    width: parent.width
                    Caption { Layout.fillWidth: true; text: qsTr("This hero belongs to no combination."); color: Theme.muted; font.italic: true }
                }
            }
        }
        Well {
            Layout.preferredWidth: 330
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                TabBar {
                    Tab { id: toggleBasic; text: qsTr("Base") }
                    Tab { id: toggleDetail; text: qsTr("Combat") }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        id: objBasicGroup
                        anchors.fill: parent
                        spacing: Theme.gap

                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            DiamondGraph { id: statGraph; anchors.centerIn: parent; width: 190; height: 190 }
                            AxisIcons { graph: statGraph; sprites: ["attribute/1", "attribute/2", "attribute/3", "attribute/4"] }
                        }
                        RowLayout {
                            Base { id: strBase; icon: "attribute/1" }
                            Base { id: intBase; icon: "attribute/3" }
                            Base { id: agiBase; icon: "attribute/2" }
                            Base { id: soldierBase; icon: "attribute/4" }
                        }
                    }
                    Item {
                        id: objDetailGroup
                        anchors.fill: parent

                        OctagonGraph { id: detailGraph; anchors.centerIn: parent; width: 200; height: 200 }
                        AxisIcons {
                            graph: detailGraph
                            sprites: ["attribute/7", "attribute/10", "attribute/12", "attribute/11", "attribute/6", "attribute/8", "attribute/5", "attribute/9"]
                        }
                    }
                }
            }
        }
    }
}
