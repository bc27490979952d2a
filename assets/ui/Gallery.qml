import Velmor

// Every piece of the kit, for the eye and for the engine's tests. Players never see it, so it is not translated.
Rectangle {
    color: Theme.well

    DialogFrame {
        anchors.centerIn: parent
        width: 1240
        height: 700
        padding: 16
        title: "Gallery"
        leading: IconButton { icon: "icon/help" }

        TabBar {
            Tab { id: firstTab; text: "Gold"; icon: "icon/gold"; checked: true }
            Tab { id: secondTab; text: "Food"; icon: "icon/food"; Badge {} }
            Tab { text: "Army"; icon: "icon/army"; interactable: false }
        }
        RowLayout {
            spacing: Theme.padding

            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                GradientLabel { id: headline; text: "Gradient label"; font.pixelSize: 40 }
                RowLayout {
                    spacing: Theme.gap
                    Heading { text: "Heading" }
                    Label { text: "Label" }
                    Value { text: "1,250" }
                    Caption { text: "Caption" }
                }
                Paragraph { id: paragraph; text: "A paragraph wraps at the width of its column." }
                Divider {}
                RowLayout {
                    Repeater {
                        model: 5
                        Tile { required property int index; size: 68; quality: index; sprite: "icon/hero" }
                    }
                }
                RowLayout {
                    spacing: Theme.gap
                    Picture { id: picture; sprite: "icon/diamond" }
                    Picture { sprite: "icon/diamond"; grey: true }
                    Picture { sprite: "icon/star"; tint: Theme.bad }
                    Picture { sprite: "icon/star"; fillAmount: 0.5 }
                    Picture { sprite: "icon/clock"; fillAmount: 0.7; fillMode: Picture.Clockwise }
                    Picture {
                        id: animated
                        sprite: "icon/refresh"
                        rotation: 360 * spin.progress
                        Clip { id: spin; name: "spin"; duration: 1; events: ({ Half: 0.5 }) }
                    }
                }
                StatRow { icon: "icon/worker"; caption: "Stat row"; Value { text: "860" } Button { text: "Assign" } }
                WellColumn {
                    FigureRow { icon: "icon/gold"; caption: "Figure row"; IconValue { icon: "icon/diamond"; text: "128K" } }
                    ProgressBar { value: 0.6 }
                }
                Spacer { vertical: true }
            }
            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: 8

                RowLayout {
                    Button { id: button; text: "Main"; main: true }
                    Button { text: "Buy"; IconValue { icon: "icon/diamond"; text: "20" } }
                    Button { id: greyButton; text: "Grey"; interactable: false }
                }
                RowLayout {
                    spacing: Theme.padding
                    RoundButton { text: "Heroes"; icon: "icon/hero"; Badge { text: "3" } }
                    RoundButton { text: "Battle"; icon: "icon/battle"; color: Theme.vermilion }
                    RoundButton { text: "Guild"; icon: "icon/guild"; interactable: false }
                    Button { icon: "icon/plus" }
                }
                RowLayout {
                    spacing: Theme.padding
                    Toggle { id: toggle; text: "Toggle"; checked: true }
                    Toggle { text: "Choice"; round: true }
                }
                Slider { id: slider; to: 100; value: 40; whole: true }
                RowLayout {
                    Input { id: input; Layout.fillWidth: true; placeholder: "Input"; limit: 5 }
                    Input { id: amount; Layout.preferredWidth: 120; digits: true; text: "25" }
                }
                Dropdown { id: dropdown; Layout.fillWidth: true; options: ["First", "Second", "Third"] }
                RowLayout {
                    spacing: Theme.gap
                    OctagonGraph { id: octagon; implicitWidth: 72; implicitHeight: 72; values: [1, 0.6, 0.9, 0.4, 0.7, 0.5, 0.8, 0.3] }
                    DiamondGraph { id: diamond; implicitWidth: 72; implicitHeight: 72; values: [0.5, 1, 0.7, 0.3]; color: Theme.info }
                    Item { implicitWidth: 72; implicitHeight: 72; FullscreenBackground { sprite: "avatar/1" } }
                    Item { implicitWidth: 72; implicitHeight: 72; UIDialogBackground { sprite: "avatar/1" } }
                    Tile {
                        size: 72
                        accent: pointer.containsMouse ? Theme.gold : Theme.rim
                        sprite: "icon/pointer"
                        UIElementPointer { id: pointer }
                    }
                }
                TextBox { id: textBox; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 60; placeholder: "Text box"; limit: 12 }
            }
            Table {
                id: table
                Layout.fillWidth: false
                Layout.preferredWidth: 260
                rowHeight: 64
                emptyText: "A table says why it is empty."

                Template { Button {} }
            }
        }
    }
}
