import Velmor

Item {
    // What the kit's own items should start from.
    readonly property color themeText: Theme.text
    readonly property color themeShadow: Theme.shadow
    readonly property color themeGold: Theme.gold
    readonly property int themeSmallest: Theme.smallestText
    readonly property int themeNormal: Theme.normalText
    readonly property int figureSize: figure.font.pixelSize
    property int headingSize: Theme.headingText
    readonly property color themeWell: Theme.well
    readonly property color themeWellRim: Theme.wellRim
    readonly property color themePanelLight: Theme.panelLight
    readonly property color wellRim: well.border.color
    readonly property real wellRimWidth: well.border.width

    anchors.fill: parent

    RowLayout {
        id: row
        x: 100
        y: 100
        width: 600

        Label { id: line; Layout.fillWidth: true }
    }
    Label { id: preview; x: 100; y: 160; width: 120; mayElide: true; text: "Commander of the Northern Marches" }
    Heading { id: heading; x: 100; y: 220; font.pixelSize: parent.headingSize; text: "Northern Marches" }
    Value { id: figure; x: 100; y: 280; text: "1,250" }
    Well { id: well; x: 100; y: 340; width: 200; height: 60 }
    Well { id: glassWell; x: 320; y: 340; width: 200; height: 60; color: Theme.glass }
    // Both faces on the same ground, whatever the screen beneath shows.
    Rectangle { x: 390; y: 150; width: 240; height: 120; color: "black" }
    Face { id: face; x: 400; y: 160; width: 100; height: 100 }
    // A face as a gradient of the layout would draw it.
    Rectangle {
        id: reference
        x: 520
        y: 160
        width: 100
        height: 100
        radius: Theme.radius
        border.color: Theme.gold
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(face.base, 1.25) }
            GradientStop { position: 1; color: Qt.darker(face.base, 1.55) }
        }
    }
}
