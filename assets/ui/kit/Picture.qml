import Velmor

// sprite, tint, grey, scaling (Picture.Fit, Stretch, Cover), fillAmount, fillMode (Picture.FromLeft, FromBottom, Clockwise)
PictureBase {
    property real size: 44

    implicitWidth: size
    implicitHeight: size
}
