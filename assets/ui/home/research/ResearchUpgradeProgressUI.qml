import Velmor

ResearchLevelDialog {
    Node.controller: "ResearchUpgradeProgressUI"
    Node.also: ["DialogAnim", "ResearchProgressTimer"]
    running: true

    WellRow {
        implicitHeight: 84

        Picture { sprite: "icon/hourglass" }
        ProgressBar { id: timeBar; color: Theme.azure }
        Value { id: timer; font.pixelSize: Theme.headingText }
        DialogButton { id: btnSkip; text: qsTr("Speed up"); main: true }
        DialogButton { id: btnFreeSkip; text: qsTr("Free"); main: true; visible: false }
    }
}
