import Velmor

MessageUI {
    leading: Picture { Layout.leftMargin: Theme.gap; size: 36; sprite: "icon/info" }
}
