import Velmor

// A price on a button: the resource's icon and the amount beside it, red where the player has too little.
RowLayout {
    Node.controller: "GiftResourceCell"
    spacing: 6

    Picture { id: resourceIcon; size: 30 }
    Value { id: amount; color: Theme.goldLight }
}
