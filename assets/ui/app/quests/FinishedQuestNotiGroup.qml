import Velmor

// Stacks downwards from under the home screen's resource bar. Taps pass through it.
Column {
    Node.controller: "FinishedQuestNotiGroup"
    y: 110
    width: parent.width
    spacing: Theme.smallGap

    Template {
        id: rowSample

        WellRow {
            x: Math.round((parent.width - width) / 2)
            padding: 8
            color: Theme.glass
            border.color: Theme.good

            Picture { size: 28; sprite: "icon/check"; tint: Theme.good }
            Label { id: message; Layout.maximumWidth: 900; Layout.rightMargin: Theme.smallGap }
        }
    }
}
