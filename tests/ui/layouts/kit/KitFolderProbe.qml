import Velmor

// In a folder named like the kit's but not the kit: its ids are its own, and the kit's button keeps its own.
Item {
    Label { id: caption; text: "found" }
    Button { id: button; text: "Tap" }
}
