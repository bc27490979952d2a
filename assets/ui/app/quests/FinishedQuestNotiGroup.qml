import Velmor

// Stacks downwards at the left edge, where no screen has its title or its tabs. Taps pass through it.
Column {
    Node.controller: "FinishedQuestNotiGroup"
    x: Theme.gap
    y: Math.round(parent.height / 2) + Theme.padding
    spacing: Theme.smallGap

    Template {
        id: rowSample

        WellRow {
            padding: 8
            border.color: Theme.good

            Picture { size: 28; sprite: "icon/check"; tint: Theme.good }
            Label { id: message; Layout.maximumWidth: 900; Layout.rightMargin: Theme.smallGap; font.pixelSize: Theme.smallText }
        }
    }
}
