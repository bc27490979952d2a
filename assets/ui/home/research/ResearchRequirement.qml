import Velmor

RowLayout {
    id: line

    property alias text: label.text
    property bool met: true

    Layout.fillHeight: false
    Layout.preferredHeight: 36
    spacing: Theme.gap

    Picture { size: 24; sprite: line.met ? "icon/check" : "icon/close"; tint: line.met ? Theme.good : Theme.bad }
    Label { id: label; Layout.fillWidth: true; color: line.met ? Theme.text : Theme.bad }
}
