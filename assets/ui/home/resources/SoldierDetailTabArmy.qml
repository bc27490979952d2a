import Velmor

// The army tab without its warnings, for a screen other than the resources dialog.
SoldierDetailUI {
    warns: false
}
