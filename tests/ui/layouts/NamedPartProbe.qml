import Velmor

// Parts named by their layout: each file loads at its first copy.
Item {
    width: 400
    height: 200

    Template { id: named; layout: "Value"; properties: ({ text: "made late" }) }
    Template { id: unknown; layout: "NoSuchLayout" }
    Template { id: misnamed; layout: "Value"; properties: ({ text: "never shown", nosuch: 1 }) }
}
