import Velmor

// The captions of the sort codes, in their order.
Item {
    readonly property var names: [qsTr("Power"), qsTr("Level"), qsTr("Age"), qsTr("Str. + Int."),
                                  qsTr("Intelligence"), qsTr("Strength"), qsTr("Agility"), qsTr("Troops")]

    visible: false
}
