import Velmor

AddNewChatPrivateUI {
    title: qsTr("Take a Student")
    noteIcon: "icon/friends"
    note: qsTr("Enter the id of a player below level 8 whom you want to teach.")
}
