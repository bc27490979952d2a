import Velmor

// The shared widgets as a dialog that sends a hero on an errand puts them together.
Item {
    anchors.fill: parent

    DialogFrame {
        anchors.centerIn: parent
        width: 1100
        height: 640
        title: "Errand"

        RowLayout {
            spacing: Theme.padding

            HeroSelectList { id: heroes; Layout.preferredWidth: 1 }
            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                HeroAssignDetail { id: seat }
                AmountPicker { id: amount; icon: "icon/worker"; caption: "Workers" }
                WellColumn { CostRow { id: food } CostRow { id: turns } }
                Spacer { vertical: true }
                RowLayout {
                    Button { id: use; text: "Use"; Node.controller: "FastUseExpItemsUI" }
                    Button { id: skip; text: "Skip"; Node.controller: "FastUseTimeItemsUI" }
                    NumberRun { id: number }
                }
            }
        }
    }
}
