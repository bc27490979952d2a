import Velmor

// The landscape and the game's name, behind every screen that comes before the home.
Item {
    anchors.fill: parent

    Picture { anchors.fill: parent; sprite: "Textures/Dang-Nhap"; scaling: Picture.Cover }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        spacing: 0

        GradientLabel {
            Layout.alignment: Qt.AlignHCenter
            text: "VELMOR"
            font.pixelSize: 124
            font.letterSpacing: 10
        }
        RowLayout {
            Layout.topMargin: -Theme.padding
            spacing: Theme.padding

            Divider { implicitHeight: 2; color: Theme.goldDark }
            Heading { text: qsTr("Five Kingdoms, One Crown"); color: Theme.goldLight; style: Text.Raised }
            Divider { implicitHeight: 2; color: Theme.goldDark }
        }
    }
}
