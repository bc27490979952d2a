import Velmor

// Half the home is made of these, so one that is switched off keeps a trace of its colour.
RoundButton {
    property alias badge: badge

    implicitWidth: 92
    label.width: width
    label.horizontalAlignment: Text.AlignHCenter
    picture.grey: false
    picture.opacity: dimmed ? 0.7 : 1

    Badge { id: badge; anchors.margins: -1; visible: false }
}
