import Velmor

// Which of these hide what lies under them.
Item {
    anchors.fill: parent

    Rectangle { id: plain; width: 100; height: 50; color: "#123456" }
    Rectangle { id: seeThrough; width: 100; height: 50; color: "#80123456" }
    Rectangle { id: rounded; width: 100; height: 50; color: "#123456"; radius: 4 }
    Rectangle {
        id: shaded
        width: 100
        height: 50
        gradient: Gradient {
            GradientStop { position: 0; color: "black" }
            GradientStop { position: 1; color: "white" }
        }
    }
    Rectangle { id: faded; width: 100; height: 50; color: "#123456"; opacity: 0.99 }
    Rectangle { id: shrunk; width: 100; height: 50; color: "#123456"; scale: 0.9 }
    Item { id: backed; width: 100; height: 50; Rectangle { anchors.fill: parent; color: "#123456" } }
    Item { id: framed; width: 100; height: 50; Rectangle { anchors.fill: parent; anchors.margins: 1; color: "#123456" } }
    Item { id: backingHidden; width: 100; height: 50; Rectangle { anchors.fill: parent; color: "#123456"; visible: false } }
    Item { id: backingFaded; width: 100; height: 50; opacity: 0.5; Rectangle { anchors.fill: parent; color: "#123456" } }
    Picture { id: picture; width: 100; height: 50; sprite: "icon/castle" }
}
