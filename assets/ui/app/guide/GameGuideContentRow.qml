import Velmor

RowLayout {
    id: row

    property bool hyperlink: false

    spacing: Theme.gap

    Picture { Layout.alignment: Qt.AlignTop; Layout.topMargin: Theme.smallGap; size: 18; sprite: row.hyperlink ? "icon/link" : "icon/star" }
    Paragraph { id: content; color: row.hyperlink ? Theme.info : Theme.text; font.underline: row.hyperlink; lineHeight: 1.1 }
}
