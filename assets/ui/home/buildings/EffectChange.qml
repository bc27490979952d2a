import Velmor

// One effect before and after. A controller reaches the figures as "id.from" and "id.to".
FigureRow {
    property alias from: fromValue
    property alias to: toValue

    Value { id: fromValue }
    Picture { size: 22; sprite: "icon/arrow-right" }
    Value { id: toValue; color: Theme.good }
}
