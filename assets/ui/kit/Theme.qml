pragma Singleton
import QtQuick
import Velmor.Engine

// Every colour and size of the look. Those that the engine's own labels, faces and wells start from are its `Look`.
QtObject {
    readonly property color panel: "#2A1C17"
    readonly property color panelLight: Look.panelLight
    readonly property color panelDark: "#211512"
    readonly property color well: Look.well
    readonly property color wellRim: Look.wellRim
    readonly property color rim: "#8A6A3A"
    readonly property color gold: Look.gold
    readonly property color goldLight: "#FFF3C9"
    readonly property color goldDark: "#C39A4A"
    readonly property color vermilion: "#A8321F"
    readonly property color jade: "#2E7D54"
    readonly property color bronze: Look.bronze
    readonly property color azure: "#2F6690"
    readonly property color ash: "#55504C"
    readonly property color scrim: "#B0000000"
    // Panels that float over the map.
    readonly property color glass: "#F81B1210"
    readonly property color shadow: Look.shadow

    readonly property color text: Look.text
    readonly property color muted: "#B5A588"
    readonly property color disabled: "#B4AFA8"
    readonly property color good: "#4FE05A"
    readonly property color caution: "#FFEB04"
    readonly property color bad: "#FF5A48"
    readonly property color info: "#8CC4F0"
    readonly property color alert: "#E8391F"
    // From common to the rarest.
    readonly property var quality: ["#B9B2A5", "#8FCB55", "#58A6F0", "#B866F5", "#F5A038", "#F0553C", "#FFE066"]

    readonly property string textFont: Look.textFont
    readonly property string headingFont: "Vollkorn"
    readonly property int smallestText: Look.smallestText
    readonly property int smallText: 18
    readonly property int normalText: Look.normalText
    readonly property int headingText: 26
    readonly property int titleText: 32

    readonly property int touch: 52
    readonly property int smallGap: 6
    readonly property int gap: 12
    readonly property int padding: 22
    readonly property int radius: Look.radius

    function qualityColor(grade: int): color {
        return quality[Math.max(0, Math.min(grade, quality.length - 1))]
    }
}
