import Velmor

// How teachers and students work.
Dialog {
    Node.controller: "FriendHelpUI"
    title: qsTr("Teacher and Students")
    dialogWidth: 760

    Paragraph {
        Layout.fillWidth: true
        text: qsTr("Below level 8 you may have one teacher, who guides you through the early years. From level 8 on you may take up to 30 students.")
    }
    Paragraph {
        Layout.fillWidth: true
        text: qsTr("A teacher earns diamonds as the students grow, and may send each student a gift once a day.")
    }
}
