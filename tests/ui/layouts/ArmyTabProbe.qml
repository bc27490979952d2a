import Velmor

// The army tab as a screen other than the resources dialog would frame it.
Item {
    anchors.fill: parent

    DialogFrame {
        anchors.centerIn: parent
        width: 1200
        height: 620
        title: "Army"

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SoldierDetailTabArmy {}
        }
    }
}
