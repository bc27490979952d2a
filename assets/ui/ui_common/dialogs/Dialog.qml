import Velmor

// Abstract: a framed dialog over a scrim, for a DialogController. Its children form a column.
Item {
    id: dialog

    default property alias content: rootAnim.content
    property alias title: rootAnim.title
    // Goes to the left end of the title bar, as a help button does.
    property alias leading: rootAnim.leading
    property alias padding: rootAnim.padding
    property alias spacing: rootAnim.spacing
    property alias frame: rootAnim
    property real dialogWidth: 760
    // As tall as the content unless it is set, which a dialog with a table must do.
    property real dialogHeight: rootAnim.implicitHeight
    property bool closable: true
    // Comes and goes without the slide.
    property bool instant: false
    // Keeps the instance, and so its state, for the next opening.
    property bool keepInstance: false
    // What lies behind the frame; a screen of its own hides the one below.
    property color scrim: Theme.scrim
    // Where the tutorials may point on this dialog: a TutorialClickUI, kept out of the column.
    property alias tutorial: tutorialSlot.data

    readonly property Item textTitle: rootAnim.titleLabel
    readonly property Item buttonClose: rootAnim.closeButton

    Node.also: ["DialogAnim"]
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: dialog.scrim; Blocker {} }
    DialogFrame {
        id: rootAnim
        anchors.centerIn: parent
        width: Math.min(dialog.dialogWidth, dialog.width - 2 * Theme.gap)
        height: Math.min(dialog.dialogHeight, dialog.height - 2 * Theme.gap)
        closeButton.visible: dialog.closable
    }
    Item { id: tutorialSlot }
}
