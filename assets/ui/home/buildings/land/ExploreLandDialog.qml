import Velmor

// Abstract: moves land between the waste and a building, which a variant names.
HeroChoiceDialog {
    property alias landIcon: shareIcon.sprite
    property alias landCaption: shareCaption.text

    Node.controller: "BuildingExploreLandUI"
    tutorialSlider: landChange.sliderControl
    title: qsTr("Explore land")
    heroHint: qsTr("Choose a hero to lead the work. A wiser one can move more land.")
    footer: WellRow { CostRow { id: costTime } }

    WellColumn {
        FigureRow { icon: "icon/explore"; caption: qsTr("Waste land"); Value { id: emptyLand } }
        RowLayout {
            Picture { id: shareIcon; size: 36 }
            Label { id: shareCaption; Layout.fillWidth: true; color: Theme.muted }
            Value { id: buildingLand; color: Theme.gold }
        }
    }
    WellColumn {
        AmountPicker { id: landChange; icon: "icon/land"; caption: qsTr("Land to move") }
        RowLayout {
            Caption { text: qsTr("Abandon land") }
            Value { id: minLand; font.pixelSize: Theme.smallText }
            Spacer {}
            Caption { text: qsTr("Clear land") }
            Value { id: maxLand; font.pixelSize: Theme.smallText }
        }
    }
}
