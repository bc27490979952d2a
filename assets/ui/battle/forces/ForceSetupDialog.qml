import Velmor

// Abstract: a force on its battle map, with its counts and the main action.
Dialog {
    property alias confirmText: buttonConfirm.text
    property alias hint: hintLabel.text
    readonly property Item numHeroes: heroCount.label
    readonly property Item numSoldiers: soldierCount.label

    dialogWidth: 1140
    keepInstance: true
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonConfirm] }

    Item {
        id: mapTrans
        Layout.fillWidth: true
        implicitWidth: 1080
        implicitHeight: 430
    }
    RowLayout {
        spacing: Theme.padding

        IconValue { id: heroCount; icon: "icon/hero"; Layout.preferredWidth: 130 }
        IconValue { id: soldierCount; icon: "icon/army"; Layout.preferredWidth: 250 }
        Caption { id: hintLabel; Layout.fillWidth: true; wrapMode: Text.WordWrap; color: Theme.muted }
        DialogButton { id: buttonConfirm; main: true }
    }
}
