import Velmor

// sprite, tint, grey, scaling (Picture.Fit, Stretch, Cover), fillAmount, fillMode (Picture.FromLeft, FromBottom, Clockwise).
// `density` limits the pixels per screen unit, and so the memory, of a very large picture.
PictureBase {
    property real size: 44

    implicitWidth: size
    implicitHeight: size
}
