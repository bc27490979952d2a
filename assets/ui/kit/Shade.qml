import Velmor

// `color` over the whole item but for `hole`, a rectangle in the item's coordinates, with even edges at any scale.
ShadeBase {}
