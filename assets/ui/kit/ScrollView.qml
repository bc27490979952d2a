import Velmor

// Scrolls along whichever axes its content is larger: give it contentWidth and contentHeight.
Flickable {
    id: view

    property bool showsBar: true
    // Room for the bar, which lists leave free.
    readonly property int gutter: 10

    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        parent: view
        x: view.width - width
        y: view.visibleArea.yPosition / Math.max(0.001, 1 - view.visibleArea.heightRatio) * (view.height - height)
        width: 4
        height: Math.max(32, view.visibleArea.heightRatio * view.height)
        radius: 2
        color: Theme.rim
        visible: view.showsBar && view.contentHeight > view.height + 1
    }
}
