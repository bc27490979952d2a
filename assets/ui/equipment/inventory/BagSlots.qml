import Velmor

// How full one bag is, and the offer to make it bigger.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    Picture { size: 32; sprite: "icon/storage" }
    Caption { text: qsTr("Slots used") }
    Value { id: numSlots }
    Spacer {}
    Button { id: objBtnExpand; icon: "icon/plus"; text: qsTr("Expand") }
}
