import Velmor

Dialog {
    Node.controller: "SampleDialogUI"
    title: "Sample"

    Paragraph { text: "Something to read." }
    ButtonRow { DialogButton { text: "Act"; main: true } }
}
