import Velmor

MessageUI {
    icon: "icon/hourglass"

    Value { id: textTimer; color: Theme.gold; font.pixelSize: Theme.titleText }
}
