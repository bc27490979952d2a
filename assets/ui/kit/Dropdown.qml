import Velmor

DropdownBase {
    id: dropdown

    property bool open: false
    // "#rrggbb" for the option of the same place; an option past the list keeps the theme's colour.
    property var optionColors: []

    implicitWidth: 240
    implicitHeight: Theme.touch + 2
    opacity: interactable ? 1 : 0.6
    onClicked: open = true
    onVisibleChanged: open = false
    onEnabledChanged: open = false

    WellRow {
        anchors.fill: parent
        padding: 10
        border.color: Theme.rim
        border.width: 2

        Label { Layout.fillWidth: true; text: dropdown.options[dropdown.index] ?? ""; color: dropdown.optionColors[dropdown.index] ?? Theme.text }
        Picture { size: 22; sprite: "icon/chevron-down" }
    }

    // On the scene's root, so that no scroll view cuts the list off.
    Loader {
        parent: dropdown.open ? dropdown.Window.contentItem.children[0] : dropdown
        anchors.fill: parent
        active: dropdown.open
        sourceComponent: TapArea {
            id: shade
            onClicked: dropdown.open = false

            Panel {
                readonly property point corner: dropdown.mapToItem(shade.parent, 0, dropdown.height)

                x: corner.x
                y: Math.min(corner.y, shade.height - height)
                width: dropdown.width
                height: Math.min(dropdown.options.length, 6) * Theme.touch + 12

                ScrollColumn {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 0

                    Repeater {
                        model: dropdown.options

                        TapArea {
                            required property int index
                            required property string modelData

                            Layout.fillWidth: true
                            implicitHeight: Theme.touch
                            onClicked: { dropdown.choose(index); dropdown.open = false }

                            Label {
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                text: parent.modelData
                                font.bold: parent.index === dropdown.index
                                color: dropdown.optionColors[parent.index] ?? (font.bold ? Theme.gold : Theme.text)
                            }
                        }
                    }
                }
            }
        }
    }
}
