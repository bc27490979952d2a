import Velmor

// A task that earns flowers, and how often it has been done today.
WellRow {
    Node.controller: "Tet2018QuestCell"
    padding: 8
    spacing: Theme.padding

    Value { id: questInfo; Layout.fillWidth: true; elide: Text.ElideRight }
    Value { id: numFlowers; font.pixelSize: Theme.headingText }
    Picture { id: flowerIcon; size: 40 }
}
