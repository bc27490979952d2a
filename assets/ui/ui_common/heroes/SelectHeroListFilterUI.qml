import Velmor

Dialog {
    Node.controller: "SelectHeroListFilterUI"
    title: qsTr("Sort heroes")

    WellColumn {
        GridLayout {
            id: filterToggles
            Node.toggleGroup: true
            columns: 2

            Repeater {
                model: 8

                Toggle {
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    round: true
                    icon: "hero-filter/" + index
                    text: sortNames.names[index]
                }
            }
        }
    }
    Toggle { id: toggleReadyHeroesOnly; Layout.leftMargin: Theme.gap; text: qsTr("Hide busy heroes") }
    ButtonRow { DialogButton { id: buttonConfirm; main: true; text: qsTr("Apply") } }
    HeroSortNames { id: sortNames }
}
