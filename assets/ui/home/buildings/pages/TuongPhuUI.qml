import Velmor

// The castle at a glance: its people, what it makes, and how its land is used.
BuildingDialog {
    component Summary: WellColumn {
        property alias title: summaryTitle.text

        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Heading { id: summaryTitle; Layout.fillWidth: true; font.pixelSize: Theme.normalText }
        Divider {}
    }
    component Line: RowLayout {
        property alias icon: lineIcon.sprite
        property alias caption: lineCaption.text

        Layout.fillHeight: false
        spacing: Theme.smallGap

        Picture { id: lineIcon; size: 30 }
        Caption { id: lineCaption; Layout.fillWidth: true }
    }
    component Gain: Value { color: Theme.good }

    Node.also: ["DialogAnim", "TuongPhuUI"]
    effectIcon: "icon/build"
    effectCaption: qsTr("Building time")
    effectFormat: "-{0}%"
    hasDetails: false
    staffAside: true

    StatRow {
        icon: "icon/loyalty"
        caption: qsTr("Popularity")

        ProgressBar { id: popularityBar; color: Theme.goldDark }
        Value { id: popularity }
        Button { id: btnPhatChan; icon: "icon/relief"; text: qsTr("Relief") }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Summary {
            title: qsTr("People")

            Line { icon: "icon/population"; caption: qsTr("Population"); Value { id: totalPop } }
            Line { icon: "icon/worker"; caption: qsTr("Workers"); Value { id: totalWorkers } }
            Line { icon: "icon/hourglass"; caption: qsTr("Free population"); Value { id: freePop } }
        }
        Summary {
            Layout.rowSpan: 2
            title: qsTr("Land")

            Line { icon: "icon/land"; caption: qsTr("Total land"); Value { id: totalLand } }
            LandShare { id: farmLand; icon: "building/2"; caption: qsTr("Farmland") }
            LandShare { id: workshopLand; icon: "building/3"; caption: qsTr("Workshop land") }
            LandShare { id: houseLand; icon: "building/4"; caption: qsTr("Housing land") }
            LandShare { id: trainingGroupLand; icon: "building/5"; caption: qsTr("Training land") }
            LandShare { id: emptyLand; icon: "icon/explore"; caption: qsTr("Waste land"); color: Theme.vermilion }
        }
        Summary {
            title: qsTr("Production")

            Line { icon: "resource/7"; caption: qsTr("Population"); Gain { id: popInc } }
            Line { icon: "resource/24"; caption: qsTr("Peasants"); Gain { id: peasantInc } }
            Line { icon: "resource/4"; caption: qsTr("Gold"); Gain { id: goldInc } }
            Line { icon: "resource/3"; caption: qsTr("Food"); Gain { id: foodInc } }
        }
    }
}
