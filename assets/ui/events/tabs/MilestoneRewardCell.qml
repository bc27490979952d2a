import Velmor

// The reward of one milestone, with its mark once it can be claimed or is taken.
Well {
    property string caption
    property alias cells: cells
    property alias objRewardTaken: objRewardTaken
    property alias takenStatus: takenStatus
    default property alias slots: cells.data

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.smallGap

        Caption { text: caption; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
        Row {
            id: cells
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap
        }
        Spacer { vertical: true }
    }
    Rectangle {
        id: objRewardTaken
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        height: 36
        radius: Theme.radius
        color: Theme.glass
        visible: false

        Value { id: takenStatus; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.smallText }
    }
}
