import Velmor

Item {
    Node.controller: "StartUI"

    TitleBackdrop {}

    ColumnLayout {
        anchors { right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        Button { id: buttonLanguage; Layout.fillWidth: true; icon: "icon/language"; color: Theme.panelLight; visible: false }
        Button { id: buttonServer; Layout.fillWidth: true; icon: "icon/server"; color: Theme.panelLight; visible: false }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: Theme.padding; rightMargin: Theme.padding; bottomMargin: Theme.smallGap }
        spacing: Theme.padding

        Caption { id: version }
        Caption { id: uptodate; color: Theme.gold; visible: false }
        Spacer {}
        TapArea {
            id: buttonPolicy
            implicitWidth: policy.implicitWidth
            implicitHeight: Theme.touch

            Caption { id: policy; anchors.centerIn: parent; text: qsTr("Terms of Play"); font.underline: true }
        }
    }
}
