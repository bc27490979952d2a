import Velmor

// The raised, shaded surface of buttons, bars and tiles: the Theme's bronze with a gold rim, unless told otherwise.
FaceBase {}
