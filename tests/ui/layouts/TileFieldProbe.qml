import Velmor

Item {
    anchors.fill: parent

    TileField {
        id: field
        x: 100
        y: 100
        count: 3
        columns: 2
        cellWidth: 60
        cellHeight: 40
        fade: 1
        fills: ["transparent", "#FF0000", "#0000FF"]
        borders: ["transparent", "#00FF00", "#00FF00"]
        borderWidths: [0, 4, 4]
        badgeIcon: "icon/army"
        badgeColor: "#FFFFFF"
        badgeBorder: "#FFFFFF"
        badgeTextColor: "#000000"
        badgeFont.pixelSize: 16
    }
}
