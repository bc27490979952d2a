import Velmor

// A sunken area of a panel; `selected` lights it.
WellBase {}
