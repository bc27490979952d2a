import Velmor

AddNewChatPrivateUI {
    title: qsTr("Find a Teacher")
    noteIcon: "icon/friends"
    note: qsTr("Enter the id of a player of level 8 or more whom you want as your teacher.")
}
