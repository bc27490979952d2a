import Velmor

// The hero tab of the detail screen. Hidden until its tab is chosen.
Item {
    id: tab

    component Attribute: IconValue {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconSize: 26
        label.font.pixelSize: Theme.smallText
    }
    component Fact: RowLayout {
        property alias caption: factCaption.text
        default property alias content: factValue.data

        Layout.fillWidth: true
        spacing: Theme.smallGap
        Caption { id: factCaption; Layout.preferredWidth: 110; color: Theme.muted }
        RowLayout { id: factValue; Layout.fillWidth: true; spacing: Theme.smallGap }
    }

    Node.controller: "HeroDetailTabHero"
    visible: false

    readonly property Item giapchien: giapchienStat.label
    readonly property Item sinhluc: sinhlucStat.label
    readonly property Item chienphap: chienphapStat.label
    readonly property Item muuluoc: muuluocStat.label
    readonly property Item chinhxac: chinhxacStat.label
    readonly property Item netranh: netranhStat.label
    readonly property Item khangchienphap: khangchienphapStat.label
    readonly property Item khangmuuluoc: khangmuuluocStat.label
    readonly property Item binhluc: binhlucStat.label
    readonly property Item intelligence: intelligenceStat.label
    readonly property Item strength: strengthStat.label
    readonly property Item agility: agilityStat.label
    readonly property Item soldiers: soldiersStat.label
    readonly property Item power: powerStat.label

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        // The portrait, with kingdom, level and experience over it.
        Well {
            Layout.preferredWidth: 300
            Layout.fillHeight: true

            Picture { id: image; anchors.fill: parent; anchors.margins: 2; scaling: Picture.Cover }
            Picture { id: kingdomIcon; anchors { left: parent.left; top: parent.top; margins: Theme.smallGap } size: 44 }
            ColumnLayout {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
                spacing: 2

                RowLayout {
                    spacing: Theme.smallGap
                    Caption { text: qsTr("Level"); color: Theme.text }
                    Value { id: level; font.pixelSize: Theme.headingText }
                    Spacer {}
                    IconButton { id: objIncExp; icon: "icon/plus" }
                }
                ProgressBar { id: expBar; Layout.fillWidth: true; height: 10; color: Theme.info }
                Value { id: exp; Layout.fillWidth: true; font.pixelSize: Theme.smallestText; horizontalAlignment: Text.AlignHCenter }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Attribute { id: powerStat; icon: "icon/power"; label.font.pixelSize: Theme.headingText }
            Well {
                Layout.fillWidth: true
                implicitHeight: statsGrid.implicitHeight + 2 * Theme.smallGap

                GridLayout {
                    id: statsGrid
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    columns: 2

                    Attribute { id: strengthStat; icon: "attribute/1" }
                    Attribute { id: intelligenceStat; icon: "attribute/3" }
                    Attribute { id: agilityStat; icon: "attribute/2" }
                    Attribute { id: soldiersStat; icon: "attribute/4" }
                }
            }
            Well {
                Layout.fillWidth: true
                implicitHeight: attributesGrid.implicitHeight + 2 * Theme.smallGap

                GridLayout {
                    id: attributesGrid
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    columns: 3

                    Attribute { id: giapchienStat; icon: "attribute/12" }
                    Attribute { id: sinhlucStat; icon: "attribute/5" }
                    Attribute { id: chienphapStat; icon: "attribute/10" }
                    Attribute { id: muuluocStat; icon: "attribute/11" }
                    Attribute { id: chinhxacStat; icon: "attribute/7" }
                    Attribute { id: netranhStat; icon: "attribute/6" }
                    Attribute { id: khangchienphapStat; icon: "attribute/8" }
                    Attribute { id: khangmuuluocStat; icon: "attribute/9" }
                    Attribute { id: binhlucStat; icon: "attribute/14" }
                }
            }
            Fact {
                caption: qsTr("Age")
                Value { id: age }
                Picture { id: objAgeRetire; size: 26; sprite: "icon/warning" }
            }
            Fact {
                caption: qsTr("Loyalty")
                Value { id: loyal }
                IconButton { id: objLoyalInc; icon: "icon/plus" }
            }
            Fact {
                caption: qsTr("Title")
                Value { id: title; Layout.fillWidth: true }
                Value { id: titleNone; text: qsTr("None"); color: Theme.muted }
            }
            Fact {
                caption: qsTr("Castle")
                Value { id: city; Layout.fillWidth: true }
            }
            Fact {
                caption: qsTr("Post")
                Value { id: heroFunction; Layout.fillWidth: true }
                Value { id: funcNone; text: qsTr("None"); color: Theme.muted }
            }
            Spacer {}
        }
    }
}
