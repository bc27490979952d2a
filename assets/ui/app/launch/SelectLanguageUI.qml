import Velmor

Chooser {
    Node.controller: "SelectLanguageUI"
    title: qsTr("Choose a language")

    Template { id: languageItems; Button { Layout.fillWidth: true; implicitHeight: 64; icon: "icon/language" } }
}
