import Velmor

// A pip for each level. With `running`, the next one is marked as under way.
PipsBase {
    Layout.fillWidth: true
    implicitHeight: 10
    doneColor: Theme.gold
    doneBorder: Theme.goldDark
    runningColor: Theme.info
    emptyColor: Theme.well
    emptyBorder: Qt.lighter(Theme.wellRim, 1.3)
}
