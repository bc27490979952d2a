import Velmor

// Stands in front of StartUI.
Item {
    Node.controller: "LoginUI"

    ColumnLayout {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.08 }
        width: 400
        spacing: Theme.gap

        Button {
            id: buttonPlay
            Layout.fillWidth: true
            implicitHeight: 78
            main: true
            text: qsTr("Play Now")
            label.font.pixelSize: Theme.titleText
        }
        Caption { Layout.alignment: Qt.AlignHCenter; text: qsTr("or sign in with"); color: Theme.text; outlined: true }
        RowLayout {
            spacing: Theme.gap

            Button { id: buttonFacebook; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Facebook"; color: Theme.azure }
            Button { id: buttonGoogle; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Google"; color: Theme.vermilion }
            Button { id: buttonApple; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Apple"; color: Theme.ash; visible: false }
        }
    }
}
