import Velmor

Chooser {
    Node.controller: "SelectServerUI"
    title: qsTr("Choose a server")

    Template { id: serverItems; Button { Layout.fillWidth: true; implicitHeight: 64; icon: "icon/server" } }
}
