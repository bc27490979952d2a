import Velmor

AddNewChatPrivateUI {
    title: qsTr("Add a Friend")
    noteIcon: "icon/friends"
    note: qsTr("Enter the id of the player you want as a friend. They will see your request.")
}
