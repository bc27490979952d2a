import Velmor

// Abstract: the heroes on the left; on the right the chosen one, then the children, then the main action.
Dialog {
    default property alias choice: choiceColumn.data
    // Go above the chosen hero, and beside the main action.
    property alias heading: headingRow.data
    property alias footer: footerRow.data
    property alias heroHint: heroExecute.emptyText
    property alias compactHero: heroExecute.compact
    property alias confirmText: buttonConfirm.text
    // Where the heroes start in the picker, and the variant's slider, for the tutorials.
    property int tutorialOffsetHero: 0
    property Item tutorialSlider: null

    dialogWidth: 1180
    dialogHeight: 660
    tutorial: TutorialClickUI {
        regionRects: [buttonClose, buttonConfirm]
        heroSelectList: heroSelectList
        offsetHero: tutorialOffsetHero
        slider: tutorialSlider
    }

    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.preferredWidth: 1 }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            RowLayout { id: headingRow; Layout.fillHeight: false; visible: children.length > 0 }
            HeroAssignDetail { id: heroExecute; compact: true }
            ColumnLayout { id: choiceColumn; Layout.fillHeight: false; spacing: Theme.gap }
            RowLayout {
                Layout.fillHeight: true
                Layout.maximumHeight: Number.POSITIVE_INFINITY
                spacing: Theme.gap

                RowLayout { id: footerRow; Layout.fillHeight: false; Layout.alignment: Qt.AlignBottom; visible: children.length > 0 }
                DialogButton {
                    id: buttonConfirm
                    Layout.fillWidth: !footerRow.visible
                    Layout.alignment: Qt.AlignBottom
                    main: true
                    text: qsTr("Confirm")
                }
            }
        }
    }
}
