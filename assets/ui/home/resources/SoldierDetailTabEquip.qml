import Velmor

// The materials tab with lower rows, for a screen other than the resources dialog.
SoldierEquipDetailUI {
    castleRowHeight: 70
}
