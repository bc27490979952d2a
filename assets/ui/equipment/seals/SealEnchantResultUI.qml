import Velmor

// The outcome of an attempt. The clip reveals it half-way, through its ShowResult event.
Dialog {
    Node.controller: "SealEnchantResultUI"
    title: qsTr("Enchantment")
    dialogWidth: 620

    Item {
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight

        Item {
            id: animEvent

            readonly property real glow: clip.phase(0, 0.5)

            Node.controller: "EnchantSealAnimEvent"
            anchors.fill: parent

            Clip { id: clip; name: "enchant_result"; duration: 0.8; events: ({ ShowResult: 0.5 }) }
            Rectangle {
                anchors.centerIn: parent
                width: 160 + 200 * animEvent.glow
                height: width
                radius: width / 2
                color: Theme.goldLight
                opacity: 0.5 * (1 - animEvent.glow)
            }
        }
        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right

            EquipmentCellUI { id: cellEquip; Layout.fillWidth: true; sealLine: false }
            ColumnLayout {
                id: objContent
                Layout.fillWidth: true
                visible: false

                WellRow {
                    Spacer {}
                    Value { id: levelOld; font.pixelSize: Theme.titleText }
                    Picture { id: arrow; size: 40; sprite: "icon/arrow-right" }
                    Value { id: levelNew; font.pixelSize: Theme.titleText }
                    Spacer {}
                }
                Heading {
                    id: objEffectSuccess
                    Layout.alignment: Qt.AlignHCenter
                    visible: false
                    text: qsTr("The enchantment took hold!")
                    color: Theme.good
                }
                Heading {
                    id: objEffectFailed
                    Layout.alignment: Qt.AlignHCenter
                    visible: false
                    text: qsTr("The enchantment failed.")
                    color: Theme.bad
                }
            }
        }
    }
    ButtonRow { DialogButton { id: buttonConfirm; text: qsTr("OK"); main: true } }
}
