import Velmor

RowLayout {
    Node.controller: "HomeResourceBars"
    spacing: Theme.smallGap

    HomeResourceBar { id: turnBar; icon: "icon/turn"; implicitWidth: 150 }
    HomeResourceBar { id: goldBar; icon: "icon/gold" }
    HomeResourceBar { id: foodBar; icon: "icon/food" }
    HomeResourceBar { id: soldierBar; icon: "icon/army"; Badge { id: notiSoldiers } }
    HomeResourceBar { id: cashBar; icon: "icon/diamond"; implicitWidth: 170 }
}
