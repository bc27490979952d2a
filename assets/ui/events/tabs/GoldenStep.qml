import Velmor

// One step of the golden arms: its gear, with a mark once taken.
Well {
    property string caption
    property alias got: got
    default property alias slots: cells.data

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap

        Caption { text: caption; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
        Row { id: cells; Layout.alignment: Qt.AlignHCenter; spacing: Theme.smallGap }
        Spacer { vertical: true }
    }
    RowLayout {
        id: got
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        visible: false

        Picture { size: 28; sprite: "icon/check" }
        Value { text: qsTr("Claimed"); color: Theme.good }
    }
}
