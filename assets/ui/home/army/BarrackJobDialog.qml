import Velmor

// Abstract: heroes on the left; the leader, the amount and its price on the right. Children go below the price.
Dialog {
    default property alias outcome: job.data
    // Spans both columns, at the top.
    property alias header: headerRow.data
    // Stands beside the price in turns.
    property alias costs: costColumn.data
    property alias figures: figureColumn.data
    property alias amountCaption: amount.caption
    property alias amountIcon: amount.icon
    property alias leaderHint: heroExecute.emptyText
    // The variant's main action, for the tutorials.
    property Item tutorialConfirm: null

    dialogWidth: 1240
    dialogHeight: 690
    tutorial: TutorialClickUI {
        regionRects: [buttonClose, tutorialConfirm]
        heroSelectList: heroSelectList
        slider: amount.sliderControl
    }

    RowLayout { id: headerRow; Layout.fillHeight: false; visible: children.length > 0 }
    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.fillWidth: false; Layout.preferredWidth: 540 }
        ColumnLayout {
            id: job
            spacing: Theme.gap

            HeroAssignDetail { id: heroExecute; compact: true }
            AmountPicker { id: amount }
            WellRow {
                spacing: Theme.padding

                ColumnLayout {
                    id: costColumn
                    Layout.preferredWidth: 6
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.smallGap

                    CostRow { id: costTime }
                }
                ColumnLayout {
                    id: figureColumn
                    Layout.preferredWidth: 5
                    spacing: Theme.smallGap

                    FigureRow { icon: "icon/arrow-up"; caption: qsTr("At most"); Value { id: maxSoldiers; color: Theme.good } }
                }
            }
        }
    }
}
