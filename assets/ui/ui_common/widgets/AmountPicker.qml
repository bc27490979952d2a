import Velmor

// The field and the max button over minus, slider and plus. `caption` and `icon` say what is being counted.
ColumnLayout {
    id: picker

    property alias caption: captionLabel.text
    property alias icon: captionIcon.sprite
    property bool warning: false
    readonly property Item sliderControl: slider

    Node.controller: "AmountPicker"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.smallGap

        Picture { id: captionIcon; size: 36; visible: sprite !== "" }
        Label { id: captionLabel; Layout.fillWidth: true; color: Theme.muted }
        Input { id: input; implicitWidth: 140; digits: true; limit: 12; color: picker.warning ? Theme.bad : Theme.text }
        Value { id: suffix; visible: false; color: Theme.muted }
        Button { id: buttonMax; implicitWidth: 100; text: qsTr("Max") }
    }
    RowLayout {
        spacing: Theme.smallGap

        Button { id: buttonMinus; icon: "icon/minus" }
        Slider { id: slider }
        Button { id: buttonPlus; icon: "icon/plus" }
    }
}
