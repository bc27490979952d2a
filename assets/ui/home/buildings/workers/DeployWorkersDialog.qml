import Velmor

// Abstract: sets a building's workers. A variant names what they produce.
Dialog {
    property alias effectIcon: output.icon
    property alias effectCaption: output.caption

    Node.controller: "BuildingDeployWorkersUI"
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonConfirm]; slider: workers.sliderControl }
    title: qsTr("Assign workers")

    StatRow { id: output; Value { id: effectIncVal; color: Theme.good; font.pixelSize: Theme.titleText } }
    StatRow {
        icon: "icon/land"
        caption: qsTr("Land worked")

        ProgressBar { id: workerEffectBar; Layout.fillWidth: false; implicitWidth: 300 }
        Value { id: workerEffect; Layout.preferredWidth: 70; horizontalAlignment: Text.AlignRight }
    }
    StatRow { icon: "icon/population"; caption: qsTr("Free population"); Value { id: freePop } }
    WellColumn { AmountPicker { id: workers; icon: "icon/worker"; caption: qsTr("Workers") } }
    ButtonRow { DialogButton { id: buttonConfirm; main: true; text: qsTr("Confirm") } }
}
