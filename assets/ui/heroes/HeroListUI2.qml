import Velmor

// The roster as a picker laid over another screen: the same list, chosen from instead of browsed.
HeroListUI {
    title: qsTr("Choose a hero")
}
