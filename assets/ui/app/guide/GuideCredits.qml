import Velmor

ScrollColumn {
    NoteWell {
        icon: "icon/hero"
        heading: qsTr("Pictures")
        text: qsTr("Made from the icons of game-icons.net by Lorc, Delapouite and their fellow contributors, licensed under CC BY 3.0 (creativecommons.org/licenses/by/3.0). They have been coloured, outlined, framed and combined.")
    }
    NoteWell {
        icon: "icon/edit"
        heading: qsTr("Typefaces")
        text: qsTr("Noto Sans by the Noto Project authors and Vollkorn by Friedrich Althausen, both under the SIL Open Font License 1.1.")
    }
}
