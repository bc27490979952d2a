import Velmor

// One use of a castle's land: its "amount", and a "bar" for its share of the whole.
RowLayout {
    property alias icon: picture.sprite
    property alias caption: captionLabel.text
    property alias color: bar.color

    Layout.fillHeight: false
    spacing: Theme.smallGap

    Picture { id: picture; size: 40 }
    ColumnLayout {
        spacing: 2

        RowLayout {
            Caption { id: captionLabel; Layout.fillWidth: true }
            Value { id: amount }
        }
        ProgressBar { id: bar; implicitHeight: 12 }
    }
}
