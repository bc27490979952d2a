import Velmor

// A reward of gear: a tap shows the piece in the equipment window.
TapArea {
    implicitWidth: cell.implicitWidth
    implicitHeight: cell.implicitHeight

    GiftItemCell { id: cell; size: 84 }
}
