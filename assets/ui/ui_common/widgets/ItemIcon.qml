import Velmor

// Abstract until it is given an item.
Picture {
    property int itemId

    Node.controller: "ItemIcon"
}
