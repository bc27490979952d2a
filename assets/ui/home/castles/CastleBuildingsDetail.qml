import Velmor

// An owned castle: its figures in a bar, and below it the town from above.
Item {
    component Figure: RowLayout {
        property alias icon: figureIcon.sprite
        property alias caption: figureCaption.text
        default property alias value: figureColumn.data

        Layout.fillWidth: false
        spacing: Theme.smallGap

        data: [
            Picture { id: figureIcon; size: 38 },
            ColumnLayout {
                id: figureColumn
                spacing: -2

                Caption { id: figureCaption; font.pixelSize: Theme.smallestText }
            }
        ]
    }

    // A window taller or wider than the town: a strip of the picture's edge, repeated out to the window's edge, so
    // that the ground goes on where the picture ends. The strips keep clear of the moat and the bridge.
    component GroundStrips: Repeater {
        // Qt.TopEdge, Qt.BottomEdge, Qt.LeftEdge or Qt.RightEdge.
        property int edge
        readonly property bool across: edge === Qt.TopEdge || edge === Qt.BottomEdge
        readonly property bool after: edge === Qt.BottomEdge || edge === Qt.RightEdge
        readonly property real strip: 96
        readonly property real band: across ? listBuildings.parent.height / listBuildings.scale - background.height
                                            : listBuildings.parent.width / listBuildings.scale - background.width

        model: Math.ceil(Math.max(0, band / 2) / strip)
        delegate: Item {
            required property int index
            // From the picture's near side to the strip's.
            readonly property real step: after ? (across ? background.height : background.width) + index * strip
                                               : -(index + 1) * strip

            x: background.x + (across ? 0 : step)
            y: background.y + (across ? step : 0)
            width: across ? background.width : strip
            height: across ? strip : background.height
            clip: true

            Picture {
                x: !across && after ? parent.width - width : 0
                y: across && after ? parent.height - height : 0
                width: background.width
                height: background.height
                sprite: background.sprite
                scaling: Picture.Cover
            }
        }
    }

    // By building type, from 1.
    readonly property list<Item> buildings: [plot1, plot2, plot3, plot4, plot5, plot6, plot7, plot8, plot9, plot10, plot11, plot12, plot13, plot14]

    Node.controller: "CastleBuildingsDetail"
    // The town's draw and tap order, which a tutorial that brings one building to the front disturbs.
    property list<Item> buildingClickOrder: [plot11, plot9, plot7, plot8, plot12, plot10, plot6, plot1, plot3, plot13,
        plot2, plot5, plot4, plot14, objNotifyPopSupport]

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true

        // Seen where a castle that the tables lack has no picture.
        Rectangle { anchors.fill: parent; color: Theme.well }
        Item {
            id: listBuildings
            anchors.centerIn: parent
            width: 1010
            height: 644
            scale: Math.min(parent.width / width, parent.height / height)

            Picture { id: background; anchors.centerIn: parent; width: 1400; height: 900; scaling: Picture.Cover }
            GroundStrips { edge: Qt.TopEdge }
            GroundStrips { edge: Qt.BottomEdge }
            GroundStrips { edge: Qt.LeftEdge }
            GroundStrips { edge: Qt.RightEdge }

            CastleBuildingUnit { id: plot11; type: 11; plot: "138,124" } // bows
            CastleBuildingUnit { id: plot9; type: 9; plot: "320,112" } // spies
            CastleBuildingUnit { id: plot7; type: 7; plot: "505,104" } // academy
            CastleBuildingUnit { id: plot8; type: 8; plot: "690,112" } // warehouse
            CastleBuildingUnit { id: plot12; type: 12; plot: "872,124" } // elephants
            CastleBuildingUnit { id: plot10; type: 10; plot: "126,308" } // shields
            CastleBuildingUnit { id: plot6; type: 6; plot: "306,302" } // barracks
            CastleBuildingUnit { id: plot1; type: 1; plot: "505,298"; size: 164; yard: false } // headquarters
            CastleBuildingUnit { id: plot3; type: 3; plot: "704,302" } // workshop
            CastleBuildingUnit { id: plot13; type: 13; plot: "884,308" } // horses
            CastleBuildingUnit { id: plot2; type: 2; plot: "142,492"; yard: false } // farm
            CastleBuildingUnit { id: plot5; type: 5; plot: "332,494" } // training
            CastleBuildingUnit { id: plot4; type: 4; plot: "674,494" } // houses
            CastleBuildingUnit { id: plot14; type: 14; plot: "876,492"; yard: false } // ships

            Face {
                id: objNotifyPopSupport
                anchors { left: plot4.left; top: plot4.top; topMargin: 30 }
                width: 46
                height: 46
                radius: 23
                base: Theme.jade

                Picture { anchors.centerIn: parent; size: 30; sprite: "icon/population" }
                Badge {}
            }
        }
    }
    Panel {
        id: bar
        x: -border.width
        width: parent.width - x
        height: 76
        radius: 0

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            // The screen's close button stands here.
            anchors.rightMargin: Theme.touch + 2 * Theme.gap + Theme.smallGap
            spacing: Theme.gap + Theme.smallGap

            Picture { id: objCapital; size: 40; sprite: "icon/capital" }
            Heading { id: castleName; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
            RoundButton { id: specialResource; size: Theme.touch + 4 }
            Figure { icon: "icon/land"; caption: qsTr("Total land"); Value { id: totalLand } }
            Figure { icon: "icon/explore"; caption: qsTr("Waste land"); Value { id: freeLand } }
            Figure { icon: "icon/loyalty"; caption: qsTr("Popularity"); Value { id: popularity } }
            Button { id: btnPhatChan; icon: "icon/relief"; text: qsTr("Relief") }
        }
    }
}
