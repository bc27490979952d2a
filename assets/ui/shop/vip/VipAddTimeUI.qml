import Velmor

// Items that activate or extend VIP time: used while owned, bought otherwise.
Dialog {
    Node.controller: "VipAddTimeUI"
    title: qsTr("VIP Time")
    dialogWidth: 900
    dialogHeight: 640

    VipHeader { id: header }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 104

        Template { VipAddTimeCell {} }
    }
}
