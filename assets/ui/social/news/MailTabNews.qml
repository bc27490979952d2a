import Velmor

// The realm's news, newest first; each row as tall as its text.
Item {
    id: tab

    Node.controller: "MailTabNews"
    anchors.fill: parent

    Table {
        id: tableNews
        anchors.fill: parent
        anchors.margins: Theme.smallGap

        Template { NewsCell {} }
    }
    // Measures a row's text at the width that the row gives it.
    Paragraph { id: textSample; width: tableNews.contentWidth - 2 * Theme.padding; wrapMode: Text.Wrap; opacity: 0 }
    EmptyNote { id: objNoNews; visible: false; text: qsTr("No news from the realm yet.") }
}
