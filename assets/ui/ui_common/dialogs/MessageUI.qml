import Velmor

MessageDialog {
    default property alias details: extras.data

    Node.controller: "MessageUI"
    closable: false
    frame.titleLabel.font.capitalization: Font.MixedCase

    ColumnLayout { id: extras; Layout.fillHeight: false; Layout.alignment: Qt.AlignHCenter; visible: children.length > 0 }
    ButtonRow {
        DialogButton { id: buttonCancel; text: qsTr("Cancel"); visible: false }
        DialogButton { id: buttonConfirm; text: qsTr("OK"); main: true }
    }
}
