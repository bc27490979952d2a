import Velmor

// The books that can fill an empty tactics slot.
Dialog {
    Node.controller: "HeroLearnBinhPhapUI"
    dialogWidth: 820
    dialogHeight: 600

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyNote { id: inventoryEmpty; visible: false; text: qsTr("You have no book that this hero could still learn.") }
        Item {
            id: objTableItems
            anchors.fill: parent

            Table {
                id: table
                anchors.fill: parent
                rowHeight: 100

                Template { HeroLearnBinhPhapCell {} }
            }
        }
    }
}
