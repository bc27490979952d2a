import Velmor

Item {
    Label { id: caption; text: qsTr("E-mail address") }
}
