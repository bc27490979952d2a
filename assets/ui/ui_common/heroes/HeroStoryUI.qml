import Velmor

Dialog {
    Node.controller: "HeroStoryUI"
    title: qsTr("Hero's story")

    RowLayout {
        spacing: Theme.gap

        Picture { id: heroAvatar; size: 96 }
        Heading { id: heroName; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
    }
    ScrollColumn { implicitHeight: Math.min(contentHeight, 360); Paragraph { id: story } }
}
